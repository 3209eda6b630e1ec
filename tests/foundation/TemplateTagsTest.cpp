// A template parsed once fills as the one-pass replacement does, whole or
// in parts: the same text, the same tags handed over in the same order,
// however the tags are written or broken.

#include <gtest/gtest.h>

#include "foundation/TemplateTags.h"

TEST(TemplateTags, ParsedTemplateFillsAsTheReplacementDoes)
{
    const char* const templates[] = {
        "",
        "plain text",
        "<#A>",
        "a<#B c=\"1\" d=\"dwa\">e<#F>g",
        "<#TOP_M>x.html<#TOP_M>y.html",
        "a <# not a tag",
        "a<#>b",
        "a<#B c=\"1>x",
        "a<#B c=1>x<#D>",
        "a<#B  >c<#",
        "<#<#A>>",
        "\r\n<#A>\r\n<#B>",
    };
    for (const char* t : templates) {
        const QString text = QString::fromUtf8(t);
        QStringList seenOnce, seenParsed;
        const auto handler = [](QStringList& seen) {
            return [&seen](const QString& name, const QMap<QString, QString>& params) -> QString {
                QString call = name;
                for (auto it = params.cbegin(); it != params.cend(); ++it)
                    call += QLatin1Char(' ') + it.key() + QLatin1Char('=') + it.value();
                seen << call;
                return QLatin1Char('[') + call + QLatin1Char(']');
            };
        };
        const QString once = ReplaceTemplateTags(text, handler(seenOnce));
        const ParsedTemplate parsed(text);
        EXPECT_EQ(parsed.Fill(handler(seenParsed)), once) << t;
        EXPECT_EQ(seenParsed, seenOnce) << t;
        // Filled again, with a handler that changes nothing.
        EXPECT_EQ(parsed.Fill(handler(seenParsed)), once) << t;
        // In parts: the same page and calls, no part empty.
        QStringList seenParts;
        const QStringList parts = parsed.FillParts(handler(seenParts));
        EXPECT_EQ(parts.join(QString()), once) << t;
        EXPECT_EQ(seenParts, seenOnce) << t;
        EXPECT_FALSE(parts.contains(QString())) << t;
    }
    EXPECT_EQ(ReplaceTemplateTags(QStringLiteral("a<#B c=\"1\">d"), {}), QStringLiteral("ad"));
    EXPECT_EQ(ParsedTemplate(QStringLiteral("a<#B c=\"1\">d")).Fill({}), QStringLiteral("ad"));
    EXPECT_EQ(ParsedTemplate().Fill({}), QString());
    EXPECT_EQ(ParsedTemplate(QStringLiteral("a<#B c=\"1\">d")).FillParts({}),
              QStringList({QStringLiteral("a"), QStringLiteral("d")}));
    EXPECT_TRUE(ParsedTemplate().FillParts({}).isEmpty());
}
