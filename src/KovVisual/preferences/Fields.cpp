/*
 * Implements the field helpers, which convert values on their way into a preference array and
 * rethrow std::invalid_argument with the field's name in front.
 */
#include "KovVisual/preferences/Fields.hpp"

#include <cmath>
#include <limits>

namespace KovVisual::detail {

void raiseInField(const char* name, const std::invalid_argument& error) {
    throw std::invalid_argument("Preference field \"" + std::string(name) + "\": " + error.what());
}

int wholeNumberOf(const zvArray* value) {
    const double whole = std::trunc(PlotPreferenceUtil::getDoubleValueFromZvArray(value));
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    // 2147483647.5 passes, because it has already been cut to 2147483647.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw std::invalid_argument("Expected a number that fits 32 bits but got " + std::to_string(whole) +
                                    '.');
    return static_cast<int>(whole);
}

void writeField(zvArray* prefs, const char* name, matrix::ArrayPtr value) {
    try {
        zvSetProperty(prefs, 0, name, std::move(value));
    } catch (const std::invalid_argument& error) {
        raiseInField(name, error);
    }
}

void writeField(zvArray* prefs, const char* name, const std::u16string& text) {
    writeField(prefs, name, matrix::create(text));
}

void writeColor(zvArray* prefs, const char* name, const std::string& text, AxisColor origin) {
    // An origin other than CUSTOM is written even with an empty text, because the field then names
    // an axis.
    if (origin != AxisColor::CUSTOM || !text.empty())
        writeField(prefs, name, PlotPreferenceUtil::getColorAsZvArray(origin, text));
}

} // namespace KovVisual::detail
