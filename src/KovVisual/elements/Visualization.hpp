/*
 * Defines the property that the kinds of visualization have in common, a name held as UTF-16 text,
 * with its access through handle, record, builder part and queries. The record of a kind, such as
 * TY, has the Impl defined here as its base class. That Impl must therefore be complete before the
 * kind's record is defined, so the headers of the kinds include this one.
 */
#pragma once

#include "KovVisual/elements/Element.hpp"

namespace KovVisual {

// Its base is ModelElement, so isRootShape is true here and false for TYShape, for instance. It
// has no `pluginName`, which only the concrete kinds supply.
struct VisualizationShape {
    using Element = Visualization;
    using Base = ModelElement;
    struct Fields {
        std::u16string visualName;
    };

    static constexpr Attribute<&Fields::visualName> visualName{{"Visualization", "visualName"}};
    static constexpr std::tuple properties{visualName};
};

/// The base of everything a sub-plot can show. Each kind starts with its plug-in's name as `visualName`.
class Visualization : public Element<VisualizationShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    const std::u16string& getVisualName() const { return read(VisualizationShape::visualName); }

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
};

class Visualization::Impl : public Record<VisualizationShape> {
public:
    class BuilderImpl;
    using Record::Record;

    const std::u16string& getVisualName() const { return get(VisualizationShape::visualName); }

    void setVisualName(const std::u16string& value) { set(VisualizationShape::visualName, value); }
};

class Visualization::Impl::BuilderImpl : public BuilderPart<VisualizationShape> {
public:
    using BuilderPart::BuilderPart;

    std::u16string getVisualName() const { return collected(VisualizationShape::visualName); }

    void doSetVisualName(const std::u16string& value) { store(VisualizationShape::visualName, value); }
};

class Visualization::Constrainables : public QueryMembers<VisualizationShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<std::u16string> visualName = constrain(VisualizationShape::visualName);
};

} // namespace KovVisual
