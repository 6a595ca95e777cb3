// SPDX-FileCopyrightText: 2026 Horavane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Site.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct HostCase
{
    const char* name;
    QString address;
    std::optional<QString> host;
};

class SiteHostTest : public ::testing::TestWithParam<HostCase>
{
};

TEST_P(SiteHostTest, ReducesAddressToHost)
{
    EXPECT_EQ(Site::host(GetParam().address), GetParam().host) << qPrintable(GetParam().address);
}

std::optional<QString> none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Addresses, SiteHostTest,
    ::testing::Values(
        HostCase{"EverythingAroundTheHostGoes",
                 QStringLiteral(" \t HTTPS://WWW.Example.COM:8080/Path/Page?q=1&r=2#Frag \r\n"),
                 QStringLiteral("example.com")},
        HostCase{"UpperCaseWwwGoesToo", QStringLiteral("https://WWW.EXAMPLE.COM"), QStringLiteral("example.com")},
        HostCase{"OnlyTheFirstWwwGoes", QStringLiteral("https://www.www.example.com/"),
                 QStringLiteral("www.example.com")},
        HostCase{"WwwWithoutDotStays", QStringLiteral("https://wwwexample.com/"), QStringLiteral("wwwexample.com")},
        HostCase{"OneTrailingDot", QStringLiteral("https://example.com./"), QStringLiteral("example.com")},
        HostCase{"ManyTrailingDots", QStringLiteral("https://example.com..../x"), QStringLiteral("example.com")},
        HostCase{"TrailingDotsBeforePort", QStringLiteral("https://www.example.com..:8443/"),
                 QStringLiteral("example.com")},
        HostCase{"EmptyLabelInsideStaysRefused", QStringLiteral("https://example..com/"), none},
        HostCase{"OnlyWww", QStringLiteral("https://www./"), none},
        HostCase{"OnlyWwwAndDots", QStringLiteral("https://www.../"), none},
        HostCase{"Ipv4WithPort", QStringLiteral("http://192.168.0.1:8080/admin"), QStringLiteral("192.168.0.1")},
        HostCase{"SingleLabel", QStringLiteral("http://localhost:3000/"), QStringLiteral("localhost")},
        HostCase{"SubdomainsStay", QStringLiteral("https://en.m.wikipedia.org/wiki/X"),
                 QStringLiteral("en.m.wikipedia.org")},
        HostCase{"UserInformationGoes", QStringLiteral("https://user:secret@example.com/"),
                 QStringLiteral("example.com")},
        HostCase{"AboutPage", QStringLiteral("about:blank"), none},
        HostCase{"FilePage", QStringLiteral("file:///home/user/index.html"), none},
        HostCase{"BrowserPage", QStringLiteral("chrome://settings/"), none},
        HostCase{"ExtensionPage", QStringLiteral("moz-extension://0b1c/popup.html"), none},
        HostCase{"OtherScheme", QStringLiteral("ftp://example.com/"), none},
        HostCase{"NoScheme", QStringLiteral("example.com"), none},
        HostCase{"SchemeRelative", QStringLiteral("//example.com/path"), none},
        HostCase{"BlankInsideHost", QStringLiteral("https://exa mple.com/"), none},
        HostCase{"NoHost", QStringLiteral("https:///path"), none},
        HostCase{"PortOnly", QStringLiteral("https://:443/"), none}, HostCase{"Empty", QString(), none},
        HostCase{"Blanks", QStringLiteral(" \t\n "), none},
        HostCase{"Ipv6Unbracketed", QStringLiteral("https://[::1]:8080/"), QStringLiteral("::1")},
        // Internationalised hosts take the ASCII form browsers store, whatever the top-level domain.
        HostCase{"IdnUnicode", QStringLiteral("https://B\u00fccher.de/"), QStringLiteral("xn--bcher-kva.de")},
        HostCase{"IdnAscii", QStringLiteral("https://xn--bcher-kva.de/"), QStringLiteral("xn--bcher-kva.de")},
        HostCase{"IdnUnicodeOtherDomain", QStringLiteral("https://b\u00fccher.com/"),
                 QStringLiteral("xn--bcher-kva.com")},
        HostCase{"IdnPercentEncoded", QStringLiteral("https://b%C3%BCcher.com/"), QStringLiteral("xn--bcher-kva.com")},
        HostCase{"IdnIdeographicDots", QStringLiteral("https://\u4f8b\u3048\u3002jp/"),
                 QStringLiteral("xn--r8jz45g.jp")},
        HostCase{"PercentEncodedHost", QStringLiteral("https://%77ww.Ex%61mple.com/"), QStringLiteral("example.com")},
        // Characters browsers leave unescaped after the host do not matter.
        HostCase{"PipeAndBarePercentInQuery", QStringLiteral("http://127.0.0.1/?q=a|b&rabatt=50%"),
                 QStringLiteral("127.0.0.1")},
        HostCase{"BracesCaretBacktickInPath", QStringLiteral("https://example.com/a{b}^c`d"),
                 QStringLiteral("example.com")},
        HostCase{"BackslashAndSpaceInQuery", QStringLiteral("https://example.com/s?q=a\\b c"),
                 QStringLiteral("example.com")},
        HostCase{"BarePercentInFragment", QStringLiteral("https://example.com/#100%"), QStringLiteral("example.com")},
        HostCase{"SearchResult", QStringLiteral("https://www.google.com/search?q=%22a|b%22+50%&sca_esv=1^2&ei={x}"),
                 QStringLiteral("google.com")},
        HostCase{"ShopFilter", QStringLiteral("https://www.amazon.de/s?k=kabel&rh=n:562066|p_36:-2000&rabatt=50%"),
                 QStringLiteral("amazon.de")},
        HostCase{"QueryRightAfterHost", QStringLiteral("https://example.com?x=|"), QStringLiteral("example.com")},
        HostCase{"PipeInHost", QStringLiteral("https://exa|mple.com/"), none},
        HostCase{"BadPort", QStringLiteral("https://example.com:8x/"), none},
        HostCase{"EncodedSlash", QStringLiteral("https://a%2Fb.com/"), none},
        HostCase{"EncodedBackslash", QStringLiteral("https://a%5Cb.com/"), none},
        HostCase{"EncodedDots", QStringLiteral("https://%2E%2E/"), none},
        HostCase{"EncodedNul", QStringLiteral("https://a%00b.com/"), none},
        HostCase{"RawNul", QStringLiteral("https://a") + QChar(0) + QStringLiteral("b.com/"), none},
        HostCase{"RawBackslash", QStringLiteral("https://a\\b.com/"), none},
        HostCase{"JustDot", QStringLiteral("https://./"), none},
        HostCase{"JustDots", QStringLiteral("https://../"), none}),
    [](const auto& info) { return std::string(info.param.name); });

// Everything a returned host must never be, since hosts later name files.
void expectSafe(const QString& address, const std::optional<QString>& host)
{
    if (!host)
        return;
    SCOPED_TRACE(address.toStdString());
    EXPECT_FALSE(host->isEmpty());
    EXPECT_NE(*host, QStringLiteral("."));
    EXPECT_NE(*host, QStringLiteral(".."));
    EXPECT_FALSE(host->endsWith(u'.'));
    EXPECT_EQ(*host, host->toLower());
    for (const QChar c : *host) {
        EXPECT_NE(c, u'/');
        EXPECT_NE(c, u'\\');
        EXPECT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) << int(c.unicode());
    }
}

QStringList hostileAddresses()
{
    const QString nul(QChar(0));
    const QStringList hosts = {
        QStringLiteral("example.com"),
        QStringLiteral("a%2Fb"),
        QStringLiteral("a%2fb"),
        QStringLiteral("a%5Cb"),
        QStringLiteral("%2E"),
        QStringLiteral("%2E%2E"),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("..."),
        QStringLiteral("a%00b"),
        QStringLiteral("a") + nul,
        nul,
        QStringLiteral("a\x01z"),
        QStringLiteral("ex%0Aample"),
        QStringLiteral("a\x7f"),
        QStringLiteral("a\u0085b"),
        QStringLiteral("%E2%80%AE"),
        QStringLiteral("\u202eevil"),
        QStringLiteral("[::1]"),
        QStringLiteral("[fe80::1%25eth0]"),
        QStringLiteral("[v1.x]"),
        QStringLiteral("[v1./]"),
        QStringLiteral("[::ffff:1.2.3.4]"),
        QStringLiteral("[::1"),
        QStringLiteral("b\u00fccher.de"),
        QStringLiteral("xn--bcher-kva.de"),
        QStringLiteral("xn--"),
        QStringLiteral("www."),
        QStringLiteral("www.."),
        QStringLiteral("www.%2E"),
        QStringLiteral("WWW.www."),
        QStringLiteral("user:pw@host"),
        QStringLiteral("@host"),
        QStringLiteral("a@b@c"),
        QStringLiteral("host:99999"),
        QStringLiteral("host:-1"),
        QStringLiteral("a b"),
        QStringLiteral("a\tb"),
        QStringLiteral("%"),
        QStringLiteral("%zz"),
        QStringLiteral("[]"),
        QStringLiteral("\u0130stanbul"),
        QStringLiteral("\u00df.de"),
        QStringLiteral("\uff0e\uff0e"),
        QStringLiteral("a\u3002b"),
        QStringLiteral("\u2474"),
        QStringLiteral("a/../../etc"),
        QStringLiteral("..\\..\\x"),
        QString(300, u'a') + QStringLiteral(".com"),
        QString(10000, u'b'),
    };
    const QStringList prefixes = {
        QStringLiteral("http://"),    QStringLiteral("HtTpS://"), QStringLiteral(" \n https://"),
        QStringLiteral("https:\\\\"), QStringLiteral("file://"),
    };
    QStringList addresses;
    for (const QString& prefix : prefixes) {
        for (const QString& host : hosts)
            addresses.append(prefix + host + QStringLiteral("/p?q#f"));
    }
    addresses.append(QString(100000, u'/'));
    addresses.append(QStringLiteral("https://") + QString(100000, u'.'));
    addresses.append(QStringLiteral("https://%") + QString(5000, u'%'));
    return addresses;
}

TEST(SiteHostile, NeverGivesAnUnsafeHost)
{
    const QStringList addresses = hostileAddresses();
    ASSERT_GE(addresses.size(), 200);
    int hosts = 0;
    for (const QString& address : addresses) {
        const std::optional<QString> host = Site::host(address);
        expectSafe(address, host);
        hosts += host ? 1 : 0;
    }
    EXPECT_GT(hosts, 0); // the table reaches the accepting path, not just the parser's refusals
}

} // namespace

TEST(SiteDisplayHost, ShowsInternationalNamesInTheirOwnLettersUnlessTheyCouldMislead)
{
    const struct
    {
        const char* name;
        QString host;
        QString shown;
    } rows[] = {
        {"PlainHostUnchanged", QStringLiteral("example.com"), QStringLiteral("example.com")},
        {"CountryDomain", QStringLiteral("xn--bcher-kva.de"), QStringLiteral("bücher.de")},
        {"AnyTopLevelDomain", QStringLiteral("shop.xn--bcher-kva.com"), QStringLiteral("shop.bücher.com")},
        {"WholeCyrillicName", QStringLiteral("xn--e1afmkfd.xn--p1ai"), QStringLiteral("пример.рф")},
        {"JapaneseMixesKanaAndLatin", QStringLiteral("xn--wgv71a119e.jp"), QStringLiteral("日本語.jp")},
        {"LatinWithCyrillicLookAlikeStays", QStringLiteral("xn--pple-43d.com"), QStringLiteral("xn--pple-43d.com")},
        {"BrokenEncodingStays", QStringLiteral("xn--.com"), QStringLiteral("xn--.com")},
        {"SymbolStays", QStringLiteral("xn--n3h.example"), QStringLiteral("xn--n3h.example")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Site::displayHost(row.host), row.shown) << row.name;
}
