/*
 * Defines a kind of visualization that differs from its base only in its element class and its
 * plug-in name.
 */
#pragma once

#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct VideoShape {
    using Element = Video;
    using Base = Visualization;
    struct Fields {};

    // This is the initial `visualName`, so a new video reports "videoplugin" until a setter
    // replaces it.
    static constexpr auto pluginName = u"videoplugin";
    static constexpr std::tuple<> properties{};
};

/// A video.
class Video : public Element<VideoShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
};

class Video::Impl : public Record<VideoShape> {
public:
    class BuilderImpl;
    using Record::Record;
};

class Video::Impl::BuilderImpl : public BuilderPart<VideoShape> {
public:
    using BuilderPart::BuilderPart;
};

class Video::Constrainables : public QueryMembers<VideoShape> {
public:
    using QueryMembers::QueryMembers;
};

} // namespace KovVisual
