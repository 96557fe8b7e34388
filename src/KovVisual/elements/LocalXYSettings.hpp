#pragma once

#include "KovVisual/elements/Element.hpp"

namespace KovVisual {

struct LocalXYSettingsShape {
    using Element = LocalXYSettings;
    using Base = ModelElement;
    struct Fields {
        XYLimits limits;
        bool autoLimits;
    };

    static constexpr Attribute<&Fields::limits> limits{{"LocalXYSettings", "limits"}};
    static constexpr Attribute<&Fields::autoLimits> autoLimits{{"LocalXYSettings", "autoLimits"}};
    static constexpr std::tuple properties{limits, autoLimits};
};

/// The axis limits of one XY plot.
class LocalXYSettings : public Element<LocalXYSettingsShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    const XYLimits& getLimits() const { return read(LocalXYSettingsShape::limits); }
    bool getAutoLimits() const { return read(LocalXYSettingsShape::autoLimits); }

    static const auto& autoLimits() { return classConstrainable<LocalXYSettingsShape::autoLimits>(); }
};

class LocalXYSettings::Impl : public Record<LocalXYSettingsShape> {
public:
    class BuilderImpl;
    using Record::Record;

    const XYLimits& getLimits() const { return get(LocalXYSettingsShape::limits); }
    bool getAutoLimits() const { return get(LocalXYSettingsShape::autoLimits); }

    void setLimits(const XYLimits& value) { set(LocalXYSettingsShape::limits, value); }
    void setAutoLimits(bool value) { set(LocalXYSettingsShape::autoLimits, value); }
};

class LocalXYSettings::Impl::BuilderImpl : public BuilderPart<LocalXYSettingsShape> {
public:
    using BuilderPart::BuilderPart;

    XYLimits getLimits() const { return collected(LocalXYSettingsShape::limits); }
    bool getAutoLimits() const { return collected(LocalXYSettingsShape::autoLimits); }

    void doSetLimits(const XYLimits& value) { store(LocalXYSettingsShape::limits, value); }
    void doSetAutoLimits(bool value) { store(LocalXYSettingsShape::autoLimits, value); }
};

class LocalXYSettings::Constrainables : public QueryMembers<LocalXYSettingsShape> {
public:
    using QueryMembers::QueryMembers;

    Constrainable<bool> autoLimits = constrain(LocalXYSettingsShape::autoLimits);
};

} // namespace KovVisual
