#pragma once

#include "KovVisual/elements/Element.hpp"

// The ten properties with which `GlobalTYSettings` and `SparklineSettings` both begin. The metamodel gives
// each class its own; only the code is shared.

namespace KovVisual {

template <class Owner>
struct AxesStyleShape {
    struct Fields {
        std::string axisColor;
        std::string plotAreaColor;
        std::string gridColor;
        TickPosition tickPos;
        LegendPosition legendPos;
        Visibility markers;
        TickLabelsDisplay ticklabels;
        GridDisplay gridDisplay;
        Visibility axisBorder;
        UpdateMode updateMode;
    };

    static constexpr std::string_view owner = metamodel::nameOf<Owner>;
    static constexpr Attribute<&Fields::axisColor> axisColor{{owner, "axisColor"}};
    static constexpr Attribute<&Fields::plotAreaColor> plotAreaColor{{owner, "plotAreaColor"}};
    static constexpr Attribute<&Fields::gridColor> gridColor{{owner, "gridColor"}};
    static constexpr Attribute<&Fields::tickPos> tickPos{{owner, "tickPos"}};
    static constexpr Attribute<&Fields::legendPos> legendPos{{owner, "legendPos"}};
    static constexpr Attribute<&Fields::markers> markers{{owner, "markers"}};
    static constexpr Attribute<&Fields::ticklabels> ticklabels{{owner, "Ticklabels"}};
    static constexpr Attribute<&Fields::gridDisplay> gridDisplay{{owner, "gridDisplay"}};
    static constexpr Attribute<&Fields::axisBorder> axisBorder{{owner, "axisBorder"}};
    static constexpr Attribute<&Fields::updateMode> updateMode{{owner, "updateMode"}};
    static constexpr std::tuple styleProperties{axisColor,  plotAreaColor, gridColor,  tickPos,
                                                legendPos,  markers,       ticklabels, gridDisplay,
                                                axisBorder, updateMode};
};

template <class S>
class AxesStyleElement : public Element<S> {
public:
    using Element<S>::Element;

    const std::string& getAxisColor() const { return this->read(S::axisColor); }
    const std::string& getPlotAreaColor() const { return this->read(S::plotAreaColor); }
    const std::string& getGridColor() const { return this->read(S::gridColor); }
    TickPosition getTickPos() const { return this->read(S::tickPos); }
    LegendPosition getLegendPos() const { return this->read(S::legendPos); }
    Visibility getMarkers() const { return this->read(S::markers); }
    TickLabelsDisplay getTicklabels() const { return this->read(S::ticklabels); }
    GridDisplay getGridDisplay() const { return this->read(S::gridDisplay); }
    Visibility getAxisBorder() const { return this->read(S::axisBorder); }
    UpdateMode getUpdateMode() const { return this->read(S::updateMode); }

    static const auto& tickPos() { return Element<S>::template classConstrainable<S::tickPos>(); }
    static const auto& legendPos() { return Element<S>::template classConstrainable<S::legendPos>(); }
    static const auto& markers() { return Element<S>::template classConstrainable<S::markers>(); }
    static const auto& ticklabels() { return Element<S>::template classConstrainable<S::ticklabels>(); }
    static const auto& gridDisplay() { return Element<S>::template classConstrainable<S::gridDisplay>(); }
    static const auto& axisBorder() { return Element<S>::template classConstrainable<S::axisBorder>(); }
    static const auto& updateMode() { return Element<S>::template classConstrainable<S::updateMode>(); }
};

template <class Shape>
class AxesStyleRecord : public Record<Shape> {
public:
    using Record<Shape>::Record;

    const std::string& getAxisColor() const { return this->get(Shape::axisColor); }
    const std::string& getPlotAreaColor() const { return this->get(Shape::plotAreaColor); }
    const std::string& getGridColor() const { return this->get(Shape::gridColor); }
    TickPosition getTickPos() const { return this->get(Shape::tickPos); }
    LegendPosition getLegendPos() const { return this->get(Shape::legendPos); }
    Visibility getMarkers() const { return this->get(Shape::markers); }
    TickLabelsDisplay getTicklabels() const { return this->get(Shape::ticklabels); }
    GridDisplay getGridDisplay() const { return this->get(Shape::gridDisplay); }
    Visibility getAxisBorder() const { return this->get(Shape::axisBorder); }
    UpdateMode getUpdateMode() const { return this->get(Shape::updateMode); }

    void setAxisColor(const std::string& value) { this->set(Shape::axisColor, value); }
    void setPlotAreaColor(const std::string& value) { this->set(Shape::plotAreaColor, value); }
    void setGridColor(const std::string& value) { this->set(Shape::gridColor, value); }
    void setTickPos(const TickPosition& value) { this->set(Shape::tickPos, value); }
    void setLegendPos(const LegendPosition& value) { this->set(Shape::legendPos, value); }
    void setMarkers(const Visibility& value) { this->set(Shape::markers, value); }
    void setTicklabels(const TickLabelsDisplay& value) { this->set(Shape::ticklabels, value); }
    void setGridDisplay(const GridDisplay& value) { this->set(Shape::gridDisplay, value); }
    void setAxisBorder(const Visibility& value) { this->set(Shape::axisBorder, value); }
    void setUpdateMode(const UpdateMode& value) { this->set(Shape::updateMode, value); }
};

template <class Shape>
class AxesStylePart : public BuilderPart<Shape> {
public:
    using BuilderPart<Shape>::BuilderPart;

    std::string getAxisColor() const { return this->collected(Shape::axisColor); }
    std::string getPlotAreaColor() const { return this->collected(Shape::plotAreaColor); }
    std::string getGridColor() const { return this->collected(Shape::gridColor); }
    TickPosition getTickPos() const { return this->collected(Shape::tickPos); }
    LegendPosition getLegendPos() const { return this->collected(Shape::legendPos); }
    Visibility getMarkers() const { return this->collected(Shape::markers); }
    TickLabelsDisplay getTicklabels() const { return this->collected(Shape::ticklabels); }
    GridDisplay getGridDisplay() const { return this->collected(Shape::gridDisplay); }
    Visibility getAxisBorder() const { return this->collected(Shape::axisBorder); }
    UpdateMode getUpdateMode() const { return this->collected(Shape::updateMode); }

    void doSetAxisColor(const std::string& value) { this->store(Shape::axisColor, value); }
    void doSetPlotAreaColor(const std::string& value) { this->store(Shape::plotAreaColor, value); }
    void doSetGridColor(const std::string& value) { this->store(Shape::gridColor, value); }
    void doSetTickPos(const TickPosition& value) { this->store(Shape::tickPos, value); }
    void doSetLegendPos(const LegendPosition& value) { this->store(Shape::legendPos, value); }
    void doSetMarkers(const Visibility& value) { this->store(Shape::markers, value); }
    void doSetTicklabels(const TickLabelsDisplay& value) { this->store(Shape::ticklabels, value); }
    void doSetGridDisplay(const GridDisplay& value) { this->store(Shape::gridDisplay, value); }
    void doSetAxisBorder(const Visibility& value) { this->store(Shape::axisBorder, value); }
    void doSetUpdateMode(const UpdateMode& value) { this->store(Shape::updateMode, value); }
};

template <class Shape>
class AxesStyleMembers : public QueryMembers<Shape> {
public:
    using QueryMembers<Shape>::QueryMembers;

    Constrainable<TickPosition> tickPos = this->constrain(Shape::tickPos);
    Constrainable<LegendPosition> legendPos = this->constrain(Shape::legendPos);
    Constrainable<Visibility> markers = this->constrain(Shape::markers);
    // Spelt as the property is; only the static accessor begins in lower case.
    Constrainable<TickLabelsDisplay> Ticklabels = this->constrain(Shape::ticklabels);
    Constrainable<GridDisplay> gridDisplay = this->constrain(Shape::gridDisplay);
    Constrainable<Visibility> axisBorder = this->constrain(Shape::axisBorder);
    Constrainable<UpdateMode> updateMode = this->constrain(Shape::updateMode);
};

} // namespace KovVisual
