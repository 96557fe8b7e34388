#pragma once

#include "KovVisual/elements/Element.hpp"

namespace KovVisual {

struct GlobalMapSettingsShape {
    using Element = GlobalMapSettings;
    using Base = ModelElement;
    struct Fields {
        MapLayer mapView;
    };

    static constexpr Attribute<&Fields::mapView> mapView{{"GlobalMapSettings", "mapView"}};
    static constexpr std::tuple properties{mapView};
};

/// The preferences that a model's maps share.
class GlobalMapSettings : public Element<GlobalMapSettingsShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    MapLayer getMapView() const { return read(GlobalMapSettingsShape::mapView); }

    static const auto& mapView() { return classConstrainable<GlobalMapSettingsShape::mapView>(); }
};

class GlobalMapSettings::Impl : public Record<GlobalMapSettingsShape> {
public:
    class BuilderImpl;
    using Record::Record;

    MapLayer getMapView() const { return get(GlobalMapSettingsShape::mapView); }

    void setMapView(const MapLayer& value) { set(GlobalMapSettingsShape::mapView, value); }
};

class GlobalMapSettings::Impl::BuilderImpl : public BuilderPart<GlobalMapSettingsShape> {
public:
    using BuilderPart::BuilderPart;

    MapLayer getMapView() const { return collected(GlobalMapSettingsShape::mapView); }

    void doSetMapView(const MapLayer& value) { store(GlobalMapSettingsShape::mapView, value); }
};

class GlobalMapSettings::Constrainables : public QueryMembers<GlobalMapSettingsShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<MapLayer> mapView = constrain(GlobalMapSettingsShape::mapView);
};

} // namespace KovVisual
