#pragma once

#include "KovVisual/elements/GlobalMapSettings.hpp"
#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct MapShape {
    using Element = Map;
    using Base = Visualization;
    struct Fields {
        GlobalMapSettings globalSettings;
    };

    static constexpr auto pluginName = u"mapsplugin";
    static constexpr Reference<&Fields::globalSettings> globalSettings{{"Map", "globalSettings"}};
    static constexpr std::tuple properties{globalSettings};
};

/// A map.
class Map : public Element<MapShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
    static const auto& globalSettings() { return classConstrainable<MapShape::globalSettings>(); }
};

class Map::Impl : public Record<MapShape> {
public:
    class BuilderImpl;
    using Record::Record;

    GlobalMapSettings getGlobalSettings() const { return get(MapShape::globalSettings); }
    bool hasGlobalSettings() const { return has(MapShape::globalSettings); }
    void setGlobalSettings(const GlobalMapSettings& target) { set(MapShape::globalSettings, target); }
    void basicSetGlobalSettings(const GlobalMapSettings& target) {
        basicSet(MapShape::globalSettings, target);
    }
};

class Map::Impl::BuilderImpl : public BuilderPart<MapShape> {
public:
    using BuilderPart::BuilderPart;

    void doSetGlobalSettings(const GlobalMapSettings& value) { store(MapShape::globalSettings, value); }
};

class Map::Constrainables : public QueryMembers<MapShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<GlobalMapSettings> globalSettings = constrain(MapShape::globalSettings);
};

} // namespace KovVisual
