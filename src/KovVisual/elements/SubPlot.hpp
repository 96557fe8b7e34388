/*
 * Models a layout cell as four plain values and one contained visualization. The handle reads the
 * values, the record reads and writes them in its block of fields, and the builder part collects
 * them before the element exists. These paths name a property by its descriptor in the shape, so a
 * new property needs a field, a descriptor and a place in the tuple before accessors can use it.
 * The visualization appears only as its base class, so nothing here depends on a particular kind.
 */
#pragma once

#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct SubPlotShape {
    using Element = SubPlot;
    using Base = ModelElement;
    // The record value-initializes this block, so before the first store the three integers are 0
    // and `visible` is false.
    struct Fields {
        int plotID;
        bool visible;
        int checkUncheckCounter;
        int axesLimitsChanged;
        Visualization visual;
    };

    static constexpr Attribute<&Fields::plotID> plotID{{"SubPlot", "plotID"}};
    static constexpr Containment<&Fields::visual> visual{{"SubPlot", "visual"}};
    static constexpr Attribute<&Fields::visible> visible{{"SubPlot", "visible"}};
    static constexpr Attribute<&Fields::checkUncheckCounter> checkUncheckCounter{
        {"SubPlot", "checkUncheckCounter"}};
    static constexpr Attribute<&Fields::axesLimitsChanged> axesLimitsChanged{
        {"SubPlot", "axesLimitsChanged"}};
    // The order follows the property table and not the layout of Fields: `visual` is the last
    // field but has position 1 here, which puts `visible` at position 2.
    static constexpr std::tuple properties{plotID, visual, visible, checkUncheckCounter, axesLimitsChanged};
};

/// One cell of the layout, which contains the visualization shown in it.
class SubPlot : public Element<SubPlotShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    int getPlotID() const { return read(SubPlotShape::plotID); }
    bool getVisible() const { return read(SubPlotShape::visible); }
    int getCheckUncheckCounter() const { return read(SubPlotShape::checkUncheckCounter); }
    int getAxesLimitsChanged() const { return read(SubPlotShape::axesLimitsChanged); }

    static const auto& plotID() { return classConstrainable<SubPlotShape::plotID>(); }
    static const auto& visual() { return classConstrainable<SubPlotShape::visual>(); }
    static const auto& visible() { return classConstrainable<SubPlotShape::visible>(); }
    static const auto& checkUncheckCounter() {
        return classConstrainable<SubPlotShape::checkUncheckCounter>();
    }
    static const auto& axesLimitsChanged() { return classConstrainable<SubPlotShape::axesLimitsChanged>(); }
};

class SubPlot::Impl : public Record<SubPlotShape> {
public:
    class BuilderImpl;
    using Record::Record;

    int getPlotID() const { return get(SubPlotShape::plotID); }
    bool getVisible() const { return get(SubPlotShape::visible); }
    int getCheckUncheckCounter() const { return get(SubPlotShape::checkUncheckCounter); }
    int getAxesLimitsChanged() const { return get(SubPlotShape::axesLimitsChanged); }

    void setPlotID(int value) { set(SubPlotShape::plotID, value); }
    void setVisible(bool value) { set(SubPlotShape::visible, value); }
    void setCheckUncheckCounter(int value) { set(SubPlotShape::checkUncheckCounter, value); }
    void setAxesLimitsChanged(int value) { set(SubPlotShape::axesLimitsChanged, value); }

    // Although const, this call can change the stored link, because reading may resolve it.
    Visualization getVisual() const { return get(SubPlotShape::visual); }
    bool hasVisual() const { return has(SubPlotShape::visual); }
    void setVisual(const Visualization& child) { set(SubPlotShape::visual, child); }
    void basicSetVisual(const Visualization& child) { basicSet(SubPlotShape::visual, child); }
    // The record must be modifiable, which is checked before anything is created. The builder then
    // receives this record's model, so that the child is created in the same model as its cell.
    // The result is typed as Visualization, whatever kind the builder makes.
    Visualization createIntoVisual(Visualization::BuilderWrapper builder, const Identifier& id = {}) {
        return createInto(SubPlotShape::visual, builder, id);
    }
};

class SubPlot::Impl::BuilderImpl : public BuilderPart<SubPlotShape> {
public:
    using BuilderPart::BuilderPart;

    int getPlotID() const { return collected(SubPlotShape::plotID); }
    // The neighbouring getters return a collected value. This one goes through createChild, since
    // what doSetVisual stored is a builder and not a visualization.
    Visualization getVisual() const { return createChild(SubPlotShape::visual); }
    bool getVisible() const { return collected(SubPlotShape::visible); }
    int getCheckUncheckCounter() const { return collected(SubPlotShape::checkUncheckCounter); }
    int getAxesLimitsChanged() const { return collected(SubPlotShape::axesLimitsChanged); }

    void doSetPlotID(int value) { store(SubPlotShape::plotID, value); }
    // Takes the builder by value and moves it on, so the caller gives it up. The child itself is
    // created later, from the stored builder.
    void doSetVisual(NestedBuilder nested) { storeNested(SubPlotShape::visual, std::move(nested)); }
    void doSetVisible(bool value) { store(SubPlotShape::visible, value); }
    void doSetCheckUncheckCounter(int value) { store(SubPlotShape::checkUncheckCounter, value); }
    void doSetAxesLimitsChanged(int value) { store(SubPlotShape::axesLimitsChanged, value); }
};

class SubPlot::Constrainables : public QueryMembers<SubPlotShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<int> plotID = constrain(SubPlotShape::plotID);
    Constrainable<bool> visible = constrain(SubPlotShape::visible);
    Constrainable<int> checkUncheckCounter = constrain(SubPlotShape::checkUncheckCounter);
    Constrainable<int> axesLimitsChanged = constrain(SubPlotShape::axesLimitsChanged);
    Constrainable<Visualization> visual = constrain(SubPlotShape::visual);
};

} // namespace KovVisual
