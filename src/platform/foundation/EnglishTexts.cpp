/*
 * Resolves a catalogue name and a message key to a built-in English text. The texts sit in
 * constant tables, one per catalogue: `entriesOf` picks the table and `englishText` scans it from
 * the top. The lookup neither allocates nor locks, and the view it returns points at a literal, so
 * it stays valid for the whole run. What comes back is a pattern: placeholders such as `{0}` are
 * still in it, and `MessageCatalog::get_message` replaces them after the lookup.
 */
#include "platform/foundation/EnglishTexts.hpp"

#include <span>

namespace fl::i18n {
namespace {

// Both members are views of string literals, so copying an entry or returning its text cannot
// leave a dangling view.
struct Entry {
    std::string_view key;
    std::u16string_view text;
};

// Placeholders count the message's arguments from zero in the order they were passed, not in the
// order the sentence uses them. NoSuchProperty raised with `size` and `Shape` therefore reads
// "'Shape' has no property 'size'." A placeholder has room for one character between its braces,
// which is all the substitution recognises.
constexpr Entry modelFramework[] = {
    {"CannotAddIncompatibleTypes", u"An element of class '{0}' cannot be stored where '{1}' is expected."},
    {"CannotAddNonExistentObject", u"An element that is missing or was destroyed cannot be stored."},
    {"CannotAddSecondObject", u"The collection already holds this element and allows no duplicates."},
    {"CannotBuildProperty", u"A builder of '{1}' cannot take this kind of value for property '{0}'."},
    {"CannotCastIncompatibleTypes", u"Incompatible types: the conversion to or from '{0}' is not possible."},
    {"CannotContainAncestor", u"An element of class '{0}' cannot contain itself or one of its containers."},
    {"CannotCreateCrossModelAssociation", u"Elements of different models cannot be associated."},
    {"CannotCreateWithoutModel", u"An element cannot be created without a model."},
    {"CannotModifyDestroyed", u"This '{0}' cannot be changed: it was destroyed, or its model is gone."},
    {"CannotModifyFrozenModel", u"The model is frozen and cannot be changed."},
    {"CannotModifyProxy", u"A proxy cannot be changed."},
    {"DuplicateIdentifier", u"The model already holds an element with the identifier {0}."},
    {"EmptyHandle", u"The handle is empty."},
    {"InvalidValue", u"The value is not valid here."},
    {"NoSuchLiteral", u"'{0}' is not a literal of '{1}'."},
    {"NoSuchOperation", u"'{1}' has no operation '{0}'."},
    {"NoSuchProperty", u"'{1}' has no property '{0}'."},
    {"NoSuchType", u"There is no type named '{0}'."},
    {"TransactionAbandoned", u"The transaction was rolled back because a part of it was abandoned."},
    {"TransactionEnded", u"The transaction has already ended."},
    {"TransactionOutOfOrder", u"A transaction cannot be committed while an inner one is still open."},
};

// The argument order has to agree with the `key_` aliases in HostError.hpp. WrongInputCount with
// `f`, 2 and 3 reads "'f' takes 2 input(s) but was given 3."
constexpr Entry hostClasses[] = {
    {"InvalidHandle", u"The object is invalid or has been deleted."},
    {"NoSuchMember", u"Class '{1}' has no member '{0}'."},
    {"UndefinedClass", u"There is no class named '{0}'."},
    {"WrongInputCount", u"'{0}' takes {1} input(s) but was given {2}."},
    {"WrongValue", u"Expected {0} but got {1}."},
};

// These are plain labels without placeholders. The lookup does not depend on the sorted order.
constexpr Entry recordBlock[] = {
    {"All", u"All of them"},
    {"Auto", u"Automatic"},
    {"Hide", u"Hidden"},
    {"Horizontal", u"Horizontal only"},
    {"LegendInsideLeft", u"Inside left"},
    {"LegendInsideRight", u"Inside right"},
    {"LegendOutsideRight", u"Outside right"},
    {"LegendTopLeft", u"Top left"},
    {"Map", u"Map plot"},
    {"None", u"None of them"},
    {"Off", u"Switched off"},
    {"On", u"Switched on"},
    {"Satellite", u"Satellite view"},
    {"Scroll", u"Scroll along"},
    {"Show", u"Shown"},
    {"Street", u"Street view"},
    {"TickHide", u"No ticks"},
    {"TickInside", u"Ticks inside"},
    {"TickOutside", u"Ticks outside"},
    {"TimeAxis", u"Time axis"},
    {"TimePlot", u"Time plot"},
    {"TrendLineExponential", u"Exponential"},
    {"TrendLineLinear", u"Linear"},
    {"TrendLineLogarithmic", u"Logarithmic"},
    {"TrendLinePolynomial", u"Polynomial"},
    {"TrendLinePower", u"Power"},
    {"Vertical", u"Vertical only"},
    {"Wrap", u"Wrap around"},
    {"XColor", u"Color of the x data"},
    {"XY", u"XY plot"},
    {"YAxis", u"Value axis"},
    {"YColor", u"Color of the y data"},
};

// Names are compared exactly, including case. An unknown catalogue yields an empty span, so the
// caller's loop simply runs zero times.
std::span<const Entry> entriesOf(std::string_view catalog) noexcept {
    if (catalog == "qz0:messages")
        return modelFramework;
    if (catalog == "ZORBEL:class")
        return hostClasses;
    if (catalog == "record_playback:params")
        return recordBlock;
    return {};
}

} // namespace

// The first match wins, so a repeated key further down a table would never be reached. An unknown
// catalogue and an unknown key both give an empty view, which `findPattern` takes as the cue to
// fall back to the key itself.
std::u16string_view englishText(std::string_view catalog, std::string_view key) noexcept {
    for (const Entry& entry : entriesOf(catalog))
        if (entry.key == key)
            return entry.text;
    return {};
}

} // namespace fl::i18n
