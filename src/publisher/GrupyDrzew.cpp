/*
 * Edits an ordered two-level list, groups and the tree views in them, and keeps it in an ini
 * section. All editing goes through one shared selection, m_wybor: Wybierz checks it against the
 * lists, and the operations then index the lists by it. An operation that changes the lists must
 * therefore leave the selection on an existing node or clear it. Wczytaj and Zapisz share one
 * scheme of numbered keys, which count from 1 while the lists count from 0.
 */
#include "publisher/GrupyDrzew.h"

#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <utility>

namespace {
const QString kSekcja = QStringLiteral("GrupyDrzew");

QString NazwaWidoku(const TWidok& widok)
{
    return widok.Nazwa;
}
} // namespace

void GrupyDrzew::Wybierz(Wybor wybor)
{
    if (wybor.grupa < 0 || wybor.grupa >= m_grupy.size()) {
        m_wybor = {};
        return;
    }
    // A tree index out of range falls back to the group itself: with three trees, drzewo 3 or -2
    // becomes -1. The group index has to be checked first, as it is used here to reach the trees.
    if (wybor.drzewo >= m_grupy[wybor.grupa].drzewa.size() || wybor.drzewo < -1)
        wybor.drzewo = -1;
    m_wybor = wybor;
}

void GrupyDrzew::NowaGrupa()
{
    m_grupy.append({QStringLiteral("Nowa grupa"), {}});
    m_wybor = {static_cast<int>(m_grupy.size()) - 1, -1};
}

void GrupyDrzew::DodajDrzewa(const QList<WidokDoWyboru>& widoki)
{
    if (m_wybor.grupa < 0 || m_wybor.drzewo != -1)
        return;
    for (const WidokDoWyboru& w : widoki)
        m_grupy[m_wybor.grupa].drzewa.append({w.id, w.nazwa});
}

bool GrupyDrzew::ZmienNazwe(const QString& nazwa)
{
    if (m_wybor.grupa < 0 || m_wybor.drzewo != -1 || nazwa.isEmpty())
        return false;
    m_grupy[m_wybor.grupa].nazwa = nazwa;
    return true;
}

void GrupyDrzew::WGore()
{
    if (m_wybor.grupa < 0)
        return;
    if (m_wybor.drzewo < 0) {
        if (m_wybor.grupa > 0) {
            m_grupy.swapItemsAt(m_wybor.grupa, m_wybor.grupa - 1);
            --m_wybor.grupa;
        }
    } else if (m_wybor.drzewo > 0) {
        m_grupy[m_wybor.grupa].drzewa.swapItemsAt(m_wybor.drzewo, m_wybor.drzewo - 1);
        --m_wybor.drzewo;
    }
}

void GrupyDrzew::WDol()
{
    if (m_wybor.grupa < 0)
        return;
    if (m_wybor.drzewo < 0) {
        if (m_wybor.grupa + 1 < m_grupy.size()) {
            m_grupy.swapItemsAt(m_wybor.grupa, m_wybor.grupa + 1);
            ++m_wybor.grupa;
        }
    } else {
        QList<Drzewo>& drzewa = m_grupy[m_wybor.grupa].drzewa;
        if (m_wybor.drzewo + 1 < drzewa.size()) {
            drzewa.swapItemsAt(m_wybor.drzewo, m_wybor.drzewo + 1);
            ++m_wybor.drzewo;
        }
    }
}

void GrupyDrzew::Usun()
{
    if (m_wybor.grupa < 0)
        return;
    if (m_wybor.drzewo < 0)
        m_grupy.removeAt(m_wybor.grupa);
    else
        m_grupy[m_wybor.grupa].drzewa.removeAt(m_wybor.drzewo);
    m_wybor = {};
}

GrupyDrzew::Przyciski GrupyDrzew::StanPrzyciskow() const
{
    Przyciski p;
    if (m_wybor.grupa < 0)
        return p;
    const bool grupa = m_wybor.drzewo < 0;
    // One position and one sibling count serve both kinds of node. The second tree of three has
    // pozycja 1 and rodzenstwo 3, so both arrows are on; an only group has 0 and 1, so both are
    // off.
    const int pozycja = grupa ? m_wybor.grupa : m_wybor.drzewo;
    const int rodzenstwo = static_cast<int>(grupa ? m_grupy.size() : m_grupy[m_wybor.grupa].drzewa.size());
    p.usun = true;
    p.dodajDrzewo = grupa;
    p.edytuj = grupa;
    p.wGore = pozycja > 0;
    p.wDol = pozycja + 1 < rodzenstwo;
    return p;
}

QList<GrupyDrzew::WidokDoWyboru> GrupyDrzew::WidokiDoWyboru(const KVBaza& baza)
{
    QList<WidokDoWyboru> wynik;
    for (const auto& widok : baza.Widoki) {
        if (widok->ID != -100)
            wynik.append({widok->ID, NazwaWidoku(*widok)});
    }
    return wynik;
}

void GrupyDrzew::Wczytaj(const IniFile& ini, const KVBaza& baza)
{
    m_grupy.clear();
    m_wybor = {};
    // A count says no more than the section holds: a damaged file that claims
    // two billion groups must not make two billion of them.
    const int klucze = static_cast<int>(ini.ReadSection(kSekcja).size());
    // With 5 keys in the section and a claim of 1000 groups, n is 5; a negative count runs no
    // round at all.
    const int n = std::min(ini.ReadInteger(kSekcja, QStringLiteral("Items"), 0), klucze);
    for (int g = 1; g <= n; ++g) {
        const QString klucz = QStringLiteral("Grupa_%1").arg(g);
        Grupa grupa{ini.ReadString(kSekcja, klucz, QStringLiteral("Grupa")), {}};
        const int m = std::min(ini.ReadInteger(kSekcja, klucz + QStringLiteral("_Items"), 0), klucze);
        for (int i = 1; i <= m; ++i) {
            // A missing item key reads as -100 and drops out with the other ids that are not
            // positive, so a gap in the numbering costs one tree, not the rest of the group.
            const int id = ini.ReadInteger(kSekcja, klucz + QStringLiteral("_Item_%1").arg(i), -100);
            if (id <= 0)
                continue;
            if (const TWidok* widok = baza.FindWidok(id))
                grupa.drzewa.append({id, NazwaWidoku(*widok)});
        }
        m_grupy.append(std::move(grupa));
    }
}

void GrupyDrzew::Zapisz(IniFile& ini) const
{
    // Old keys go first: when three groups shrink to one, the keys of Grupa_2 and Grupa_3 would
    // otherwise stay and raise the key count that Wczytaj uses as its limit.
    if (ini.SectionExists(kSekcja))
        ini.EraseSection(kSekcja);
    for (int g = 0; g < m_grupy.size(); ++g) {
        const QString klucz = QStringLiteral("Grupa_%1").arg(g + 1);
        ini.WriteString(kSekcja, klucz, m_grupy[g].nazwa);
        ini.WriteInteger(kSekcja, klucz + QStringLiteral("_Items"), static_cast<int>(m_grupy[g].drzewa.size()));
        for (int i = 0; i < m_grupy[g].drzewa.size(); ++i)
            ini.WriteInteger(kSekcja, klucz + QStringLiteral("_Item_%1").arg(i + 1), m_grupy[g].drzewa[i].id);
    }
    ini.WriteInteger(kSekcja, QStringLiteral("Items"), static_cast<int>(m_grupy.size()));
}
