#pragma once

#include "KovVisual/elements/Element.hpp"

namespace KovVisual {

struct GlobalXYSettingsShape {
    using Element = GlobalXYSettings;
    using Base = ModelElement;
    struct Fields {
        std::string axisColor;
        std::string plotAreaColor;
        std::string gridColor;
        GridDisplay gridDisplay;
        XYLine line;
        XYMarkers markers;
        XYTrendLine trendLine;
    };

    static constexpr Attribute<&Fields::axisColor> axisColor{{"GlobalXYSettings", "axisColor"}};
    static constexpr Attribute<&Fields::plotAreaColor> plotAreaColor{{"GlobalXYSettings", "plotAreaColor"}};
    static constexpr Attribute<&Fields::gridColor> gridColor{{"GlobalXYSettings", "gridColor"}};
    static constexpr Attribute<&Fields::gridDisplay> gridDisplay{{"GlobalXYSettings", "gridDisplay"}};
    static constexpr Attribute<&Fields::line> line{{"GlobalXYSettings", "line"}};
    static constexpr Attribute<&Fields::markers> markers{{"GlobalXYSettings", "markers"}};
    static constexpr Attribute<&Fields::trendLine> trendLine{{"GlobalXYSettings", "trendLine"}};
    static constexpr std::tuple properties{axisColor, plotAreaColor, gridColor, gridDisplay,
                                           line,      markers,       trendLine};
};

/// The preferences that a model's XY plots share.
class GlobalXYSettings : public Element<GlobalXYSettingsShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    const std::string& getAxisColor() const { return read(GlobalXYSettingsShape::axisColor); }
    const std::string& getPlotAreaColor() const { return read(GlobalXYSettingsShape::plotAreaColor); }
    const std::string& getGridColor() const { return read(GlobalXYSettingsShape::gridColor); }
    GridDisplay getGridDisplay() const { return read(GlobalXYSettingsShape::gridDisplay); }
    const XYLine& getLine() const { return read(GlobalXYSettingsShape::line); }
    const XYMarkers& getMarkers() const { return read(GlobalXYSettingsShape::markers); }
    const XYTrendLine& getTrendLine() const { return read(GlobalXYSettingsShape::trendLine); }

    static const auto& gridDisplay() { return classConstrainable<GlobalXYSettingsShape::gridDisplay>(); }
};

class GlobalXYSettings::Impl : public Record<GlobalXYSettingsShape> {
public:
    class BuilderImpl;
    using Record::Record;

    const std::string& getAxisColor() const { return get(GlobalXYSettingsShape::axisColor); }
    const std::string& getPlotAreaColor() const { return get(GlobalXYSettingsShape::plotAreaColor); }
    const std::string& getGridColor() const { return get(GlobalXYSettingsShape::gridColor); }
    GridDisplay getGridDisplay() const { return get(GlobalXYSettingsShape::gridDisplay); }
    const XYLine& getLine() const { return get(GlobalXYSettingsShape::line); }
    const XYMarkers& getMarkers() const { return get(GlobalXYSettingsShape::markers); }
    const XYTrendLine& getTrendLine() const { return get(GlobalXYSettingsShape::trendLine); }

    void setAxisColor(const std::string& value) { set(GlobalXYSettingsShape::axisColor, value); }
    void setPlotAreaColor(const std::string& value) { set(GlobalXYSettingsShape::plotAreaColor, value); }
    void setGridColor(const std::string& value) { set(GlobalXYSettingsShape::gridColor, value); }
    void setGridDisplay(const GridDisplay& value) { set(GlobalXYSettingsShape::gridDisplay, value); }
    void setLine(const XYLine& value) { set(GlobalXYSettingsShape::line, value); }
    void setMarkers(const XYMarkers& value) { set(GlobalXYSettingsShape::markers, value); }
    void setTrendLine(const XYTrendLine& value) { set(GlobalXYSettingsShape::trendLine, value); }
};

class GlobalXYSettings::Impl::BuilderImpl : public BuilderPart<GlobalXYSettingsShape> {
public:
    using BuilderPart::BuilderPart;

    std::string getAxisColor() const { return collected(GlobalXYSettingsShape::axisColor); }
    std::string getPlotAreaColor() const { return collected(GlobalXYSettingsShape::plotAreaColor); }
    std::string getGridColor() const { return collected(GlobalXYSettingsShape::gridColor); }
    GridDisplay getGridDisplay() const { return collected(GlobalXYSettingsShape::gridDisplay); }
    XYLine getLine() const { return collected(GlobalXYSettingsShape::line); }
    XYMarkers getMarkers() const { return collected(GlobalXYSettingsShape::markers); }
    XYTrendLine getTrendLine() const { return collected(GlobalXYSettingsShape::trendLine); }

    void doSetAxisColor(const std::string& value) { store(GlobalXYSettingsShape::axisColor, value); }
    void doSetPlotAreaColor(const std::string& value) { store(GlobalXYSettingsShape::plotAreaColor, value); }
    void doSetGridColor(const std::string& value) { store(GlobalXYSettingsShape::gridColor, value); }
    void doSetGridDisplay(const GridDisplay& value) { store(GlobalXYSettingsShape::gridDisplay, value); }
    void doSetLine(const XYLine& value) { store(GlobalXYSettingsShape::line, value); }
    void doSetMarkers(const XYMarkers& value) { store(GlobalXYSettingsShape::markers, value); }
    void doSetTrendLine(const XYTrendLine& value) { store(GlobalXYSettingsShape::trendLine, value); }
};

class GlobalXYSettings::Constrainables : public QueryMembers<GlobalXYSettingsShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<GridDisplay> gridDisplay = constrain(GlobalXYSettingsShape::gridDisplay);
};

} // namespace KovVisual
