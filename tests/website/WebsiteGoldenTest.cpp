// The websites of royal92.ged, kennedy.ged (with its photos) and the fixture
// family, compared file by file with the manifests of the sites they gave
// before the run's settings became one value handed down (tests/website/data:
// a SHA-256 and a path a line). Runs of two databases one after the other,
// with a report's texts drawn in the middle of the first, give each its own
// site, and the report its report's texts. The program's own person format
// (that of its lists) reaches no page of a run, and a run leaves it alone.
//
// ORMA_WRITE_WEBSITE_MANIFESTS=1 writes the manifests anew instead of
// comparing (only ever from a build whose sites are known to be right).

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <tuple>

#include "WebsiteRunFixture.h"
#include "foundation/Clock.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TZdjecie.h"
#include "reports/MultimediaHtml.h"
#include "website/SerwisWWW.h"

using namespace website_test;

namespace {

QString manifestPath(const QString& name)
{
    return QStringLiteral(ORMA_WEBSITE_MANIFEST_DIR "/") + name + QStringLiteral(".sha256");
}

// "<sha256>  <path>" of every file below the folder, in path order.
QStringList manifest(const QString& folder)
{
    QStringList lines;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "unreadable " << path.toStdString();
            continue;
        }
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        lines << QString::fromLatin1(h.result().toHex()) + QStringLiteral("  ") + QDir(folder).relativeFilePath(path);
    }
    std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.mid(66) < b.mid(66); });
    return lines;
}

QStringList readManifest(const QString& name)
{
    QFile f(manifestPath(name));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Every difference of two manifests, by path: changed, missing, extra.
QStringList differences(const QStringList& expected, const QStringList& actual)
{
    QHash<QString, QString> e, a;
    for (const QString& l : expected)
        e.insert(l.mid(66), l.left(64));
    for (const QString& l : actual)
        a.insert(l.mid(66), l.left(64));
    QStringList d;
    for (auto it = e.cbegin(); it != e.cend(); ++it) {
        if (!a.contains(it.key()))
            d << QStringLiteral("missing ") + it.key();
        else if (a.value(it.key()) != it.value())
            d << QStringLiteral("changed ") + it.key();
    }
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!e.contains(it.key()))
            d << QStringLiteral("extra ") + it.key();
    d.sort();
    return d;
}

void importShared(KVBaza& baza, const QString& file)
{
    _Gedcom g;
    QString blad;
    ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/") + file), &blad))
        << blad.toStdString();
    g.ParsujGedcom();
    importGedcomFamilies(g, baza, {});
}

class WebsiteGolden : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        Clock::SetFixedNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        WebsiteRunFixture::SetUp();
        DodajStronySerwisu(baza, root.filePath(QStringLiteral("dane")));
        importShared(royal, QStringLiteral("royal92.ged"));
        royal.PlikDanych = root.filePath(QStringLiteral("dane/royal92.kv"));
        importShared(kennedy, QStringLiteral("kennedy/kennedy.ged"));
        kennedy.PlikDanych = root.filePath(QStringLiteral("dane/kennedy.kv"));
    }
    void TearDown() override
    {
        Clock::UseSystemClock();
        WebsiteRunFixture::TearDown();
    }

    // The settings each database's site is made with: royal92 with the
    // defaults and the full profile; kennedy with its photos copied under
    // their ids and the living shown as restricted; the fixture family with
    // its trees, monographs and places map, once as it is and once with the
    // living shown as restricted.
    UstawieniaSerwisuWWW settings(const QString& name, const QString& folder) const
    {
        UstawieniaSerwisuWWW s = u;
        s.FolderSerwisu = folder;
        if (name == QLatin1String("royal92")) {
            s.ProfilDanych = 0;
        } else if (name == QLatin1String("kennedy")) {
            s.ProfilDanych = 0;
            s.NazwyPlikowZId = true;
            s.ZyjaceJakZastrzezone = true;
        } else if (name == QLatin1String("rodzina-zyjace")) {
            s.ZyjaceJakZastrzezone = true;
        }
        return s;
    }
    KVBaza& database(const QString& name)
    {
        if (name == QLatin1String("royal92"))
            return royal;
        if (name == QLatin1String("kennedy"))
            return kennedy;
        return baza;
    }
    // The site of the named database, made in a folder of its own with a
    // canvas of its own; its manifest.
    QStringList site(const QString& name, const QString& folder, const std::function<void()>& wTrakcie = {})
    {
        ReportCanvas c;
        SrodowiskoSerwisu s = sr;
        s.plikDanych = database(name).PlikDanych;
        SerwisWWW run(database(name), c, settings(name, folder), s);
        EXPECT_NE(run.Sprawdz().stan, PrzygotowanieSerwisu::Odmowa) << name.toStdString();
        bool raz = false;
        const auto postep = [&](int) {
            if (wTrakcie && !raz) {
                raz = true;
                wTrakcie();
            }
        };
        EXPECT_TRUE(run.GenerujStrony(postep, {})) << name.toStdString() << ": " << run.Blad.toStdString();
        EXPECT_TRUE(!wTrakcie || raz);
        return manifest(folder);
    }
    void compare(const QString& name, const QStringList& actual)
    {
        if (qEnvironmentVariableIntValue("ORMA_WRITE_WEBSITE_MANIFESTS") == 1) {
            QFile f(manifestPath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((actual.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            return;
        }
        const QStringList expected = readManifest(name);
        ASSERT_FALSE(expected.isEmpty()) << manifestPath(name).toStdString();
        const QStringList d = differences(expected, actual);
        EXPECT_TRUE(d.isEmpty()) << name.toStdString() << ": " << d.size() << " differences\n"
                                 << d.mid(0, 30).join(QLatin1Char('\n')).toStdString();
    }

    // royal92 made the database in use, with an id scope of its first five
    // persons on (as a tree view's export leaves one); the scope's ids.
    IdList royal92WUzyciuZZakresem()
    {
        gBaza = &royal;
        royal.GetZakres();
        royal.ZakresAktywny = true;
        for (int i = 0; i < 5; ++i)
            royal.AddToZakres(royal.GetOsobaItem(i, false)->Id);
        return royal.Zakres;
    }

    KVBaza royal;
    KVBaza kennedy;
};

} // namespace

TEST_F(WebsiteGolden, EachSiteEqualsItsManifestFileByFile)
{
    for (const char* name : {"royal92", "kennedy", "rodzina", "rodzina-zyjace"}) {
        SCOPED_TRACE(name);
        const QString n = QString::fromLatin1(name);
        const QString folder = root.filePath(QStringLiteral("www-") + n);
        compare(n, site(n, folder));
        // Every link of the site lands on a file and an anchor it has.
        const WynikSprawdzenia w = SprawdzSerwis(folder);
        EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.mid(0, 30).join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(WebsiteGolden, TwoDatabasesOneAfterTheOtherWithAReportInTheMiddle)
{
    // The report's texts of a living person with a birth date and of a
    // picture of kennedy, drawn as the report draws them: no website option
    // (the living kept back, the picture's own page) reaches them.
    TDaneOsoby* zyjacy = nullptr;
    for (int i = 0; i < kennedy.GetOsobaCount(false) && !zyjacy; ++i) {
        TDaneOsoby* o = kennedy.GetOsobaItem(i, false);
        if (!o->Zmarla && !o->Dataur.IsEmpty() && o->Publikacja.isEmpty())
            zyjacy = o;
    }
    ASSERT_NE(zyjacy, nullptr);
    const TZdjecie* zdjecie = nullptr;
    for (const auto& z : kennedy.Zdjecia)
        if (z->Typ == TZdjecie::TypZdjecie && !zdjecie)
            zdjecie = z.get();
    ASSERT_NE(zdjecie, nullptr);
    const auto raport = [&] {
        return QStringList{zyjacy->GetUrodzenieText(0, 0, true, true, QStringLiteral("*"), QStringLiteral(" ")),
                           QString::number(IsOsobaVisible(*zyjacy)),
                           HtmlMultimediow(*zdjecie, gBaza, true, 100, false)};
    };
    const QStringList przed = raport();
    ASSERT_FALSE(przed[0].isEmpty());
    QStringList wTrakcie;
    const QStringList k =
        site(QStringLiteral("kennedy"), root.filePath(QStringLiteral("www-k")), [&] { wTrakcie = raport(); });
    EXPECT_EQ(wTrakcie, przed);
    const QStringList r = site(QStringLiteral("royal92"), root.filePath(QStringLiteral("www-r")));
    compare(QStringLiteral("kennedy"), k);
    compare(QStringLiteral("royal92"), r);
}

TEST_F(WebsiteGolden, ARunLeavesTheIdScopeOfItsDatabaseAlone)
{
    // royal92 is in use with an id scope of five persons (a tree view's
    // export leaves one on) when its own site is made: the site is the whole
    // of royal92's, and the scope is the same while the run lasts and after.
    const IdList zakres = royal92WUzyciuZZakresem();
    bool wTrakcie = false;
    const QStringList r = site(QStringLiteral("royal92"), root.filePath(QStringLiteral("www-r")),
                               [&] { wTrakcie = royal.ZakresAktywny && royal.Zakres == zakres; });
    compare(QStringLiteral("royal92"), r);
    EXPECT_TRUE(wTrakcie);
    EXPECT_TRUE(royal.ZakresAktywny);
    EXPECT_EQ(royal.Zakres, zakres);
}

TEST_F(WebsiteGolden, ARunOfOneDatabaseWhileAnotherIsInUse)
{
    // The database in use is royal92, with an id scope and list orders of
    // its own; the run of kennedy gives kennedy's site and leaves royal92's
    // scope and orders as they were.
    const IdList zakres = royal92WUzyciuZZakresem();
    royal.SortSettingsOsoby.Set(4, 1, -1, 0, -1, 0);
    royal.SortSettingsZwiazki.Aktywne = false;
    std::vector<KVSortSettings> porzadki;
    for (const auto& s : KVBaza::SortSettingsTable())
        porzadki.push_back(royal.*s.settings);
    QList<int> osoby;
    for (int i = 0; i < royal.GetOsobaCount(false); ++i)
        osoby << royal.GetOsobaItem(i, false)->Id;

    compare(QStringLiteral("kennedy"), site(QStringLiteral("kennedy"), root.filePath(QStringLiteral("www-k"))));

    EXPECT_EQ(gBaza, &royal);
    EXPECT_TRUE(royal.ZakresAktywny);
    EXPECT_EQ(royal.Zakres, zakres);
    for (int id : zakres)
        EXPECT_TRUE(royal.IsInZakres(id)) << id;
    EXPECT_FALSE(royal.IsInZakres(royal.GetOsobaItem(royal.GetOsobaCount(false) - 1, false)->Id));
    for (std::size_t i = 0; i < porzadki.size(); ++i) {
        const KVSortSettings& przed = porzadki[i];
        const KVSortSettings& po = royal.*KVBaza::SortSettingsTable()[i].settings;
        SCOPED_TRACE(KVBaza::SortSettingsTable()[i].name);
        EXPECT_EQ(po.Aktywne, przed.Aktywne);
        EXPECT_EQ(QList<int>({po.Kol1, po.Kol1K, po.Kol2, po.Kol2K, po.Kol3, po.Kol3K}),
                  QList<int>({przed.Kol1, przed.Kol1K, przed.Kol2, przed.Kol2K, przed.Kol3, przed.Kol3K}));
    }
    QList<int> osobyPo;
    for (int i = 0; i < royal.GetOsobaCount(false); ++i)
        osobyPo << royal.GetOsobaItem(i, false)->Id;
    EXPECT_EQ(osobyPo, osoby);
}

TEST_F(WebsiteGolden, TheProgramsPersonFormatReachesNoPageAndStaysAsItWas)
{
    // The lists' format of the program, set to what no run's profile shows:
    // each site still equals its manifest, and the format is the program's
    // again after each run, field by field.
    const auto pola = [](const KV_OpisOsoby& o) {
        return std::make_tuple(o.fieldList, o.name, o.surnameFirst, o.idFirst, o.maidenName, o.birthDate, o.deathDate,
                               o.birthPlace, o.deathPlace, o.burialPlace, o.showId, o.idWithPrefix, o.separator,
                               o.suffix, o.birthDateLiving, o.birthDateDeceased, o.deathDateStyle, o.hideRestricted,
                               o.restrictedShowsName, o.hideLiving);
    };
    KV_OpisOsoby wszystko(true, false, true, true, true, true, true, true);
    wszystko.idFirst = true;
    wszystko.idWithPrefix = false;
    wszystko.suffix = true;
    wszystko.birthDateLiving = wszystko.birthDateDeceased = wszystko.deathDateStyle = KV_OpisOsoby::DataRok;
    wszystko.hideRestricted = wszystko.restrictedShowsName = wszystko.hideLiving = true;
    wszystko.BuildName();
    KV_OpisOsoby nic(true, false, false, false, false, false, false, false);
    nic.birthDateLiving = nic.birthDateDeceased = nic.deathDateStyle = KV_OpisOsoby::DataBrak;
    nic.BuildName();
    const KV_OpisOsoby programu = OpisOsobyRaportu;
    const auto przywroc = qScopeGuard([programu] { OpisOsobyRaportu = programu; });
    for (const KV_OpisOsoby& format : {wszystko, nic}) {
        SCOPED_TRACE(format.name.toStdString());
        OpisOsobyRaportu = format;
        for (const char* name : {"royal92", "kennedy", "rodzina", "rodzina-zyjace"}) {
            SCOPED_TRACE(name);
            const QString n = QString::fromLatin1(name);
            const QString folder = root.filePath(QStringLiteral("www-") + n);
            QDir(folder).removeRecursively();
            compare(n, site(n, folder));
            EXPECT_TRUE(pola(OpisOsobyRaportu) == pola(format));
        }
    }
}
