/*
 * Gives the text editor its own element class and plug-in name while adding no property to those
 * of Visualization.
 */
#pragma once

#include "KovVisual/elements/Visualization.hpp"

namespace KovVisual {

struct TEditorShape {
    using Element = TEditor;
    using Base = Visualization;
    struct Fields {};

    static constexpr auto pluginName = u"texteditorplugin";
    // With an empty tuple the record has nothing of its own to answer for, so a request for
    // `visualName` goes on to the record of Visualization.
    static constexpr std::tuple<> properties{};
};

/// A text editor.
class TEditor : public Element<TEditorShape> {
public:
    class Impl;
    class Constrainables;
    using Element::Element;

    static const auto& visualName() { return classConstrainable<VisualizationShape::visualName>(); }
};

class TEditor::Impl : public Record<TEditorShape> {
public:
    class BuilderImpl;
    using Record::Record;
};

class TEditor::Impl::BuilderImpl : public BuilderPart<TEditorShape> {
public:
    using BuilderPart::BuilderPart;
};

class TEditor::Constrainables : public QueryMembers<TEditorShape> {
public:
    using QueryMembers::QueryMembers;
};

} // namespace KovVisual
