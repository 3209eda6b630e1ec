#pragma once

// The family the website tests publish, and the check every generated
// website must pass: each page parsed by an HTML5 parser, every internal
// link naming a file of the site and, after a "#", an anchor of that page.

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>
#include <gumbo.h>

#include <functional>

#include "FamilyBuilder.h"
#include "TestSupport.h"
#include "datafile/FiltrDanych.h"
#include "datafile/MonografieRegistry.h"
#include "datafile/TDM.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TWidok.h"
#include "model/ZG_Zdjecie.h"
#include "platform/RichTextDocument.h"

namespace website_test {

// A record text that is markup, an entity and both quotes at once: it must
// reach every page as text.
inline const QString kZnaki = QStringLiteral("<b>x</b> & ' \"");

inline QString picture(const QString& path, int w, int h, Qt::GlobalColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    img.save(path, "JPEG");
    return path;
}

// The fixture family, written as "rodzina.kv" in the folder (its pictures and
// monographs beside it) and read back into `baza`; the path of the file.
//  1 Jan (texts full of markup), deceased, with five pictures, a document,
//    a web page, an event, a citation and a monograph; 2 Anna his wife;
//  3-7 their five children (5 adopted); 8 a restricted person with
//  9 Monika, whose monograph is damaged, in a restricted union; 10 a living
//  person alone.
inline QString BudujRodzine(KVBaza& baza, const QString& folder)
{
    KVBaza b;
    const auto osoba = [&b](int id, const QString& imie, const QString& nazwisko, int plec) {
        return orma::test::Osoba(b, id, nazwisko, imie, plec);
    };
    TDaneOsoby* jan = osoba(1, QStringLiteral("Jan"), kZnaki, 1);
    jan->Zmarla = true;
    jan->Dataur.FromStoredText(QStringLiteral("1900"));
    jan->Datazg.FromStoredText(QStringLiteral("1970"));
    jan->Miejsceur = kZnaki;
    jan->Miejscezg = QStringLiteral("Gdańsk");
    jan->Notatki = kZnaki + QStringLiteral("\nDruga linia");
    jan->SetRareText(TDaneOsoby::PoleMatkaCh, kZnaki);
    jan->IdOjciecCh = 10;
    TDaneOsoby* anna = osoba(2, QStringLiteral("Anna"), QStringLiteral("Kowal"), 0);
    anna->Rodowe = kZnaki;
    for (int id = 3; id <= 7; ++id)
        osoba(id, QStringLiteral("Dziecko%1").arg(id), QStringLiteral("Kowal"), id % 2);
    osoba(8, QStringLiteral("Ukryty"), QStringLiteral("Tajny"), 1)->Publikacja = QStringLiteral("+");
    osoba(9, QStringLiteral("Monika"), QStringLiteral("Zła"), 0);
    TDaneOsoby* zyjacy = osoba(10, QStringLiteral("Żyjący"), QStringLiteral("Chrzestny"), 1);
    zyjacy->Dataur.FromStoredText(QStringLiteral("1950"));

    TRodzina* z = orma::test::Zwiazek(b, 100, 1, 2);
    z->SwMTXT = kZnaki;
    z->SwZTXT = QStringLiteral("Żyjący Chrzestny");
    z->SwZID = 10;
    z->Ceremonia1.DataCeremonii.FromStoredText(QStringLiteral("1925"));
    z->Ceremonia1.MiejsceCeremonii = kZnaki;
    z->Opis = kZnaki;
    for (int id = 3; id <= 7; ++id)
        orma::test::Dziecko(*z, id, id == 5 ? 1 : 0);
    TRodzina* tajny = orma::test::Zwiazek(b, 101, 8, 9);
    tajny->DaneZa = 1;
    tajny->Opis = QStringLiteral("Tajny opis");

    // Pictures: five of Jan's, one with signs a web address reads otherwise.
    const auto media = [&](int id, int typ, const QString& nazwa, const QString& plik) {
        auto* m = new TZdjecie;
        m->ID = id;
        m->Typ = typ;
        m->Nazwa = nazwa;
        m->Plik = plik;
        m->Prywatne = 10;
        m->Opis = kZnaki;
        b.AddZdjecie(m);
        return m;
    };
    const Qt::GlobalColor kolory[] = {Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkCyan, Qt::darkYellow};
    for (int i = 0; i < 5; ++i) {
        media(401 + i, TZdjecie::TypZdjecie, kZnaki + QString::number(i),
              picture(folder + QStringLiteral("/Zdjęcie %1.jpg").arg(i), 120 + 10 * i, 90, kolory[i]));
        jan->Zdjecia.append(401 + i);
    }
    media(406, TZdjecie::TypZdjecie, QStringLiteral("Znaki"),
          picture(folder + QStringLiteral("/zdjęcie #1?.jpg"), 80, 60, Qt::gray));
    jan->Zdjecia.append(406);
    {
        QFile pdf(folder + QStringLiteral("/akt.pdf"));
        pdf.open(QIODevice::WriteOnly);
        pdf.write("%PDF-1.4\n%%EOF\n");
    }
    media(407, TZdjecie::TypDokument, QStringLiteral("Akt ") + kZnaki, folder + QStringLiteral("/akt.pdf"));
    jan->Zdjecia.append(407);
    media(408, TZdjecie::TypStronaWWW, QStringLiteral("Strona"), QStringLiteral("https://example.org/rodzina"));
    jan->Zdjecia.append(408);
    jan->IdZdjecieDomyslne = 401;
    media(409, TZdjecie::TypZdjecie, QStringLiteral("Ślub"),
          picture(folder + QStringLiteral("/slub.jpg"), 100, 80, Qt::blue));
    z->Zdjecia.append(409);

    auto* e = new TZdarzenie;
    e->ID = 301;
    e->Nazwa = kZnaki;
    e->Miejsce = kZnaki;
    e->Opis = kZnaki;
    e->Dotyczy = 1;
    e->IDDotyczy = 1;
    e->Zdjecia.append(409);
    b.AddZdarzenie(e);
    jan->Zdarzenia.append(301);

    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 501;
    zrodlo->Nazwa = kZnaki;
    b.AddZrodlo(zrodlo);
    auto* c = new TZrodloOdwolanie;
    c->ID = 601;
    c->IdObiektu = 1;
    c->TypObiektu = TZrodloOdwolanie::TypOsoba;
    c->IdZrodla = 501;
    c->Strona = kZnaki;
    c->WpisTekst = kZnaki;
    b.AddOdwolanie(c);
    zrodlo->Odwolania.append(601);
    jan->Odwolania.append(601);

    b.Rodziny.Add(QStringLiteral("Kowal"));
    const QString plik = folder + QStringLiteral("/rodzina.kv");
    b.PlikDanych = plik;

    // The monographs: Jan's with a picture, Monika's damaged.
    const QString monografie = folder + QStringLiteral("/rodzina_monografie/");
    QDir().mkpath(monografie);
    {
        QTextDocument doc;
        const QString obraz = AddRichTextPicture(doc, [] {
            QImage img(40, 30, QImage::Format_RGB32);
            img.fill(Qt::darkMagenta);
            QByteArray bytes;
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            img.save(&buf, "PNG");
            return bytes;
        }());
        doc.setHtml(QStringLiteral("<p>Życie Jana: ") + kZnaki.toHtmlEscaped() + QStringLiteral("</p><img src=\"") +
                    obraz + QStringLiteral("\">"));
        WriteRichTextDocument(monografie + MonografiaFileName(1), doc);
    }
    {
        QFile zla(monografie + MonografiaFileName(9));
        zla.open(QIODevice::WriteOnly);
        zla.write(QByteArray("\x00\x01\x02 nie jest to tekst", 20));
    }
    AddMonografia(b, 1, 1, 0);
    AddMonografia(b, 9, 1, 0);

    TDM dm;
    EXPECT_TRUE(dm.ZapiszBaze(b, plik, false, false, false));
    baza.Clear();
    EXPECT_TRUE(dm.WczytajBaze(baza, plik, true));
    baza.PlikDanych = plik;
    return plik;
}

// The profile the fixture's website is generated with (stored as the
// user's website profile, "profil_13"): everything shown, notes too.
inline void ZapiszProfil()
{
    FiltrDanych p;
    applyFiltrPreset(p, 10, false);
    p.OsobaNotatki = 1;
    p.ZwiazkiNotatki = 1;
    p.OsobaKartaGrobu = 1;
    p.UsunDaneZastrzezone = true;
    p.DlaZastrzezonychPokazImieiNazwisko = false;
    p.KodAtrybutow = {302, 303, 12, 80};
    saveFiltrDanych(p, FiltrDanychProfilName(13));
}

// What the tree, history, group-photo, source and map pages publish, added
// to the loaded fixture family in `baza` (its pictures in the folder):
//  201 Jan's descendants as boxes, Dziecko4's branch hidden; 202 a fan of
//  Dziecko3; 203 Jan's descendants as a linear structure; 204 a view
//  without a person; 10000 and 100005 the views of Jan and of Żyjący;
//  -100 the default view; 205 the restricted person's, with its picture
//  410; 302 a family-history event with a picture, a
//  deleted item and a document; 701 a group photo marking Jan and a
//  person who is not in the data; 502 a source citing only that person;
//  the place 801 of Jan's birth with coordinates.
inline void DodajStronySerwisu(KVBaza& baza, const QString& folder)
{
    const auto widok = [&baza](int id, const QString& nazwa, int osoba, int tryb, int typ) {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = nazwa;
        w->cIdOsoby = osoba;
        w->Ustawienia.Tryb = tryb;
        w->TypZob = typ;
        baza.Widoki.Append(w);
        return w;
    };
    widok(201, QStringLiteral("Potomkowie ") + kZnaki, 1, 1, 1)->Ukryte = QStringLiteral(",4,");
    widok(202, QStringLiteral("Wachlarz"), 3, 4, 1);
    widok(203, QStringLiteral("Lista"), 1, 1, 2);
    widok(204, QStringLiteral("Bez osoby"), -1, 1, 1);
    widok(10000, QStringLiteral("Jan"), 1, 1, 1);
    widok(100005, QStringLiteral("Żyjący"), 10, 1, 1);
    widok(TWidok::IdDomyslny, QStringLiteral("Domyślny"), 1, 1, 1);
    // The restricted person's tree: the person shows, its picture stays out.
    widok(205, QStringLiteral("Tajny"), 8, 1, 1);
    auto* tajne = new TZdjecie;
    tajne->ID = 410;
    tajne->Typ = TZdjecie::TypZdjecie;
    tajne->Nazwa = QStringLiteral("Tajne");
    tajne->Plik = picture(folder + QStringLiteral("/tajne.jpg"), 50, 50, Qt::red);
    tajne->Prywatne = 10;
    baza.AddZdjecie(tajne);
    baza.FindOsoba(8)->Zdjecia.append(410);

    auto* h = new TZdarzenie;
    h->ID = 302;
    h->Nazwa = QStringLiteral("Zjazd ") + kZnaki;
    h->Miejsce = kZnaki;
    h->Data.FromStoredText(QStringLiteral("1930"));
    h->Opis = kZnaki;
    h->Dotyczy = TZdarzenie::DotyczyHistoria;
    for (int id : {409, 999, 407})
        h->Zdjecia.append(id);
    baza.AddZdarzenie(h);
    baza.Historia.append(302);
    baza.Historia.append(301); // a person's event on the list gets no page

    auto* zg = new ZG_Zdjecie;
    zg->ID = 701;
    zg->Nazwa = QStringLiteral("Rodzina ") + kZnaki;
    zg->Prywatne = ZG_Zdjecie::Publiczne;
    zg->Kategoria = kZnaki;
    zg->Opis = kZnaki;
    zg->SetPlik(picture(folder + QStringLiteral("/grupa.jpg"), 400, 300, Qt::darkGreen));
    zg->AddElement(ZG_Element::Make(QStringLiteral("Jan ") + kZnaki, QString(), 1, 20, 20, 60, 80, 1, 2));
    zg->AddElement(ZG_Element::Make(QStringLiteral("Obcy"), QString(), 9999, 200, 40, 60, 80, 1, 2));
    baza.AddZdjecieGrupowe(zg);

    auto* zrodlo = new TZrodlo;
    zrodlo->ID = 502;
    zrodlo->Tytul = QStringLiteral("Obce");
    baza.AddZrodlo(zrodlo);
    auto* c = new TZrodloOdwolanie;
    c->ID = 602;
    c->IdObiektu = 9999;
    c->TypObiektu = TZrodloOdwolanie::TypOsoba;
    c->IdZrodla = 502;
    baza.AddOdwolanie(c);
    zrodlo->Odwolania.append(602);

    auto* m = new TMiejsce;
    m->ID = 801;
    m->Nazwa = QStringLiteral("Miasto ") + kZnaki;
    m->Szerokosc = QStringLiteral("52.2");
    m->Dlugosc = QStringLiteral("21.0");
    m->AddOdw(1, 1, -1);
    baza.Miejsca.Append(m);
}

// ---- the check of a generated website -----------------------------------------

struct WynikSprawdzenia
{
    QStringList bledy;  // what is wrong, a line each
    int strony = 0;     // pages parsed
    QStringList teksty; // every page's text, its text nodes joined
    QStringList nazwyB; // the texts of every <b> element of the site
};

namespace detail {

inline QString tekst(const GumboNode* n)
{
    if (n->type == GUMBO_NODE_TEXT || n->type == GUMBO_NODE_WHITESPACE || n->type == GUMBO_NODE_CDATA)
        return QString::fromUtf8(n->v.text.text);
    if (n->type != GUMBO_NODE_ELEMENT)
        return {};
    QString t;
    const GumboVector& dzieci = n->v.element.children;
    for (unsigned i = 0; i < dzieci.length; ++i)
        t += tekst(static_cast<const GumboNode*>(dzieci.data[i]));
    return t;
}

inline void wezly(const GumboNode* n, const std::function<void(const GumboNode*)>& f)
{
    f(n);
    if (n->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboVector& dzieci = n->v.element.children;
    for (unsigned i = 0; i < dzieci.length; ++i)
        wezly(static_cast<const GumboNode*>(dzieci.data[i]), f);
}

} // namespace detail

// Every ".html" and ".htm" file below the folder: one head, a UTF-8 charset,
// and every address of a link, picture, frame or script that names no other
// scheme (a relative one, tt_show's too) names a file inside the folder; one
// with a "#" names an anchor of that page (an element's id, or an <a>'s
// name), a bare "#" or "#top" its top.
inline WynikSprawdzenia SprawdzSerwis(const QString& folder)
{
    WynikSprawdzenia w;
    // The anchors of each page (by its canonical path), and the links to
    // an anchor: the page that links, the address, its target and the name.
    QHash<QString, QSet<QString>> kotwice;
    struct DoKotwicy
    {
        QString strona, adres, cel, nazwa;
    };
    QList<DoKotwicy> doKotwic;
    const QString korzen = QDir(folder).canonicalPath() + QLatin1Char('/');
    static const QRegularExpression schemat(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression ttShow(QStringLiteral("tt_show\\('([^']*)'\\)"));
    QDirIterator it(folder, {QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strona = it.next();
        const QString nazwa = QDir(folder).relativeFilePath(strona);
        QFile f(strona);
        if (!f.open(QIODevice::ReadOnly)) {
            w.bledy << nazwa + QStringLiteral(": unreadable");
            continue;
        }
        QByteArray bytes = f.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        GumboOutput* out = gumbo_parse_with_options(&kGumboDefaultOptions, bytes.constData(), bytes.size());
        ++w.strony;
        int glowy = 0;
        bool utf8 = false;
        const QString katalog = QFileInfo(strona).absolutePath() + QLatin1Char('/');
        const QString tenPlik = QFileInfo(strona).canonicalFilePath();
        QSet<QString>& kotwiceStrony = kotwice[tenPlik];
        const auto kotwica = [&](const QString& a, const QString& cel) {
            const qsizetype krzyzyk = a.indexOf(QLatin1Char('#'));
            if (krzyzyk < 0)
                return;
            const QString nazwaKotwicy = QUrl::fromPercentEncoding(a.mid(krzyzyk + 1).toUtf8());
            if (nazwaKotwicy.isEmpty() || nazwaKotwicy.compare(QLatin1String("top"), Qt::CaseInsensitive) == 0)
                return;
            doKotwic.append({nazwa, a, cel, nazwaKotwicy});
        };
        const auto adres = [&](const QString& a) {
            if (a.startsWith(QLatin1Char('#')))
                kotwica(a, tenPlik);
            if (a.isEmpty() || a.startsWith(QLatin1Char('#')) || schemat.match(a).hasMatch())
                return;
            QString sciezka = a;
            sciezka = sciezka.left(sciezka.indexOf(QLatin1Char('#')) < 0 ? sciezka.size()
                                                                         : sciezka.indexOf(QLatin1Char('#')));
            sciezka = sciezka.left(sciezka.indexOf(QLatin1Char('?')) < 0 ? sciezka.size()
                                                                         : sciezka.indexOf(QLatin1Char('?')));
            const QString cel = QDir::cleanPath(katalog + QUrl::fromPercentEncoding(sciezka.toUtf8()));
            const QFileInfo info(cel);
            if (!info.isFile() || !info.canonicalFilePath().startsWith(korzen)) {
                w.bledy << nazwa + QStringLiteral(": ") + a + QStringLiteral(" names no file of the site");
                return;
            }
            kotwica(a, info.canonicalFilePath());
        };
        detail::wezly(out->root, [&](const GumboNode* n) {
            if (n->type != GUMBO_NODE_ELEMENT)
                return;
            const GumboElement& e = n->v.element;
            if (e.tag == GUMBO_TAG_HEAD)
                ++glowy;
            if (e.tag == GUMBO_TAG_B)
                w.nazwyB << detail::tekst(n);
            for (unsigned i = 0; i < e.attributes.length; ++i) {
                const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
                const QString nazwaAtrybutu = QString::fromUtf8(a->name).toLower();
                const QString wartosc = QString::fromUtf8(a->value);
                if (nazwaAtrybutu == QLatin1String("id") ||
                    (e.tag == GUMBO_TAG_A && nazwaAtrybutu == QLatin1String("name")))
                    kotwiceStrony.insert(wartosc);
                if (e.tag == GUMBO_TAG_META && nazwaAtrybutu == QLatin1String("charset"))
                    utf8 = utf8 || wartosc.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
                if (nazwaAtrybutu == QLatin1String("href") || nazwaAtrybutu == QLatin1String("src"))
                    adres(wartosc);
                if (nazwaAtrybutu == QLatin1String("onclick")) {
                    const QRegularExpressionMatch m = ttShow.match(wartosc);
                    if (m.hasMatch())
                        adres(m.captured(1));
                }
            }
        });
        if (glowy != 1)
            w.bledy << nazwa + QStringLiteral(": %1 head elements").arg(glowy);
        if (!utf8)
            w.bledy << nazwa + QStringLiteral(": no UTF-8 charset");
        w.teksty << detail::tekst(out->root);
        gumbo_destroy_output(&kGumboDefaultOptions, out);
    }
    for (const DoKotwicy& k : doKotwic) {
        const auto strona = kotwice.constFind(k.cel);
        if (strona == kotwice.cend() || !strona->contains(k.nazwa))
            w.bledy << k.strona + QStringLiteral(": ") + k.adres + QStringLiteral(" names no anchor of its page");
    }
    return w;
}

// The files of the folder (relative names) with their bytes.
inline QMap<QString, QByteArray> Zawartosc(const QString& folder)
{
    QMap<QString, QByteArray> m;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        m.insert(QDir(folder).relativeFilePath(p), f.readAll());
    }
    return m;
}

} // namespace website_test
