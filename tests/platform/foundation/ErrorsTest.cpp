#include "support/Testing.hpp"

#include <boost/exception_ptr.hpp>

namespace test {
namespace {

namespace except = foundation::core::except;
namespace messages = qz0::messages;
using fl::i18n::KsLocale;
using fl::i18n::MessageCatalog;
using resource_core::BaseMsgID;
using Argument = BaseMsgID::Argument;

TEST(Messages, ArgumentsKeepTheirWidthAndOrder) {
    EXPECT_THAT(BaseMsgID("c", "k", 2).arguments(), ElementsAre(Argument(0), Argument(0)));
    EXPECT_THAT(messages::NoSuchType(u"StdString").arguments(), ElementsAre(Argument(u"StdString")));
    EXPECT_THAT(messages::CannotAddIncompatibleTypes("narrow", u"wide").arguments(),
                ElementsAre(Argument("narrow"), Argument(u"wide")));
    EXPECT_EQ(messages::CannotModifyProxy(), BaseMsgID("qz0:messages", "CannotModifyProxy", 0));
}

TEST(Messages, TextsFallBackToEnglishAndThenToTheKey) {
    const KsLocale german("de");
    MessageCatalog::set_message("qz0:messages", "NoSuchProperty", german, u"{1} hat kein {0}, {2} {x}");
    EXPECT_EQ(MessageCatalog::get_message(messages::NoSuchProperty(7, "TY"), german),
              u"TY hat kein 7, {2} {x}");
    EXPECT_EQ(MessageCatalog::get_message(messages::CannotModifyProxy(), german),
              u"A proxy cannot be changed.");
    EXPECT_EQ(MessageCatalog::get_message(BaseMsgID("c", "k", 0), german), u"c:k");
}

TEST(Exceptions, CrossLibrariesUnderTheirOwnTypeAndSurviveCloning) {
    using Raised = except::Exception<messages::NoSuchProperty>;
    ksboost::exception_ptr saved;
    try {
        TY::metaClass()->raiseNoSuchProperty(property<SubPlot>(u"plotID"));
    } catch (const Raised& error) {
        saved = ksboost::current_exception();
        EXPECT_EQ(error.GetID(), "qz0:messages:NoSuchProperty");
        EXPECT_STREQ(static_cast<const std::exception&>(error).what(),
                     "'KovVisual.TY' has no property 'plotID'.");
        EXPECT_STREQ(static_cast<const except::IException&>(error).what(), error.what());
    }
    EXPECT_THROW(ksboost::rethrow_exception(saved), Raised);
    EXPECT_THROW(throw except::bad_alloc(), std::bad_alloc);
    EXPECT_STREQ(except::bad_alloc().what(), std::bad_alloc().what());
}

TEST(Exceptions, HostErrorsGoToTheHostFirst) {
    using component_ZORBEL::catalog_class::key_InvalidHandle;
    const auto former =
        matrix::setErrorHandler([](const except::IUserException& error) { throw error.GetID(); });
    EXPECT_THROW(zvErrMsgId(key_InvalidHandle()), std::string);
    matrix::setErrorHandler([](const except::IUserException&) {});
    EXPECT_THROW(zvErrMsgId(key_InvalidHandle()), except::Exception<key_InvalidHandle>);
    matrix::setErrorHandler(former);
}

TEST(Text, ConvertsBothWaysAndRefusesMalformedText) {
    EXPECT_EQ(fl::i18n::utf8_to_ustring("grün \U0001D70B"), u"grün \U0001D70B");
    EXPECT_EQ(fl::i18n::ustring_to_utf8(u"grün \U0001D70B"), "grün \U0001D70B");
    for (const char* bad : {"\xff", "a\xc3", "\xed\xa0\x80"}) {
        EXPECT_THROW(fl::i18n::utf8_to_ustring(bad), std::invalid_argument);
        EXPECT_TRUE(fl::i18n::printable(bad).ends_with(u'\uFFFD'));
    }
    for (const std::u16string& bad : {std::u16string{0xD800}, std::u16string{0xDC00, 0xD800}}) {
        EXPECT_THROW(fl::i18n::ustring_to_utf8(bad), std::invalid_argument);
        EXPECT_TRUE(fl::i18n::printable(bad).ends_with("\uFFFD"));
    }
}

} // namespace
} // namespace test
