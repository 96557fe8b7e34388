#pragma once

#include "KovVisual/preferences/PlotPreferenceUtil.hpp"

#include <stdexcept>

// Reading and writing the fields of a preference object, with errors that name the field.

namespace KovVisual::detail {

[[noreturn]] void raiseInField(const char* name, const std::invalid_argument& error);

template <class Converter>
auto readField(const zvArray* prefs, const char* name, Converter convert) {
    try {
        const matrix::ArrayPtr field(zvGetPropertyShared(prefs, 0, name));
        return convert(field.get());
    } catch (const std::invalid_argument& error) {
        raiseInField(name, error);
    }
}

/// The first double, truncated towards zero.
int wholeNumberOf(const zvArray* value);

void writeField(zvArray* prefs, const char* name, matrix::ArrayPtr value);
void writeField(zvArray* prefs, const char* name, const std::u16string& text);
/// An empty custom colour was never set, and leaves the field as it is.
void writeColor(zvArray* prefs, const char* name, const std::string& text,
                AxisColor origin = AxisColor::CUSTOM);

} // namespace KovVisual::detail
