/*
 * Gives an XY plot two links that differ in ownership: it refers to global settings and contains
 * local ones. The difference runs through the code. The record can create the contained child in
 * place, and the builder part accepts a nested builder for it, while the global settings have to
 * exist already and are passed as a handle. Both links are reached through their descriptors in
 * the shape, and `visualName` comes from Visualization.
 */
#pragma once

#include "KovVisual/elements/GlobalXYSettings.hpp"
#include "KovVisual/elements/LocalXYSettings.hpp"
#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct XYShape {
    using Element = XY;
    using Base = Visualization;
    struct Fields {
        GlobalXYSettings globalSettings;
        LocalXYSettings localSettings;
    };

    static constexpr auto pluginName = u"xyplotplugin";
    static constexpr Reference<&Fields::globalSettings> globalSettings{{"XY", "globalSettings"}};
    static constexpr Containment<&Fields::localSettings> localSettings{{"XY", "localSettings"}};
    static constexpr std::tuple properties{globalSettings, localSettings};
};

/// An XY plot. It refers to the shared settings and contains its own limits.
class XY : public Element<XYShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
    static const auto& globalSettings() { return classConstrainable<XYShape::globalSettings>(); }
    static const auto& localSettings() { return classConstrainable<XYShape::localSettings>(); }
};

class XY::Impl : public Record<XYShape> {
public:
    class BuilderImpl;
    using Record::Record;

    GlobalXYSettings getGlobalSettings() const { return get(XYShape::globalSettings); }
    bool hasGlobalSettings() const { return has(XYShape::globalSettings); }
    void setGlobalSettings(const GlobalXYSettings& target) { set(XYShape::globalSettings, target); }
    // Writes the field directly, without the check, notice and bookkeeping of a regular change, so
    // ordinary callers need setGlobalSettings instead.
    void basicSetGlobalSettings(const GlobalXYSettings& target) { basicSet(XYShape::globalSettings, target); }

    LocalXYSettings getLocalSettings() const { return get(XYShape::localSettings); }
    // Hands the descriptor the fields alone, while the getter also hands it the record, so this
    // test can't draw on the record to resolve the link.
    bool hasLocalSettings() const { return has(XYShape::localSettings); }
    void setLocalSettings(const LocalXYSettings& child) { set(XYShape::localSettings, child); }
    void basicSetLocalSettings(const LocalXYSettings& child) { basicSet(XYShape::localSettings, child); }
    LocalXYSettings createIntoLocalSettings(LocalXYSettings::BuilderWrapper builder,
                                            const Identifier& id = {}) {
        return createInto(XYShape::localSettings, builder, id);
    }
};

class XY::Impl::BuilderImpl : public BuilderPart<XYShape> {
public:
    using BuilderPart::BuilderPart;

    // Goes through createChild, because doSetLocalSettings left a builder here and not a settings
    // handle.
    LocalXYSettings getLocalSettings() const { return createChild(XYShape::localSettings); }

    void doSetGlobalSettings(const GlobalXYSettings& value) { store(XYShape::globalSettings, value); }
    void doSetLocalSettings(NestedBuilder nested) { storeNested(XYShape::localSettings, std::move(nested)); }
};

class XY::Constrainables : public QueryMembers<XYShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<GlobalXYSettings> globalSettings = constrain(XYShape::globalSettings);
    Constrainable<LocalXYSettings> localSettings = constrain(XYShape::localSettings);
};

} // namespace KovVisual
