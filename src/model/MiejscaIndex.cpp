#include "model/MiejscaIndex.h"

#include "model/KVBaza.h"

#include <QHash>


namespace {

// The place texts of a person and of a union, each with the kind of its use;
// Z is the record, const or not.
template <class Z, class F>
void forEachPoleOsoby(Z& o, F f)
{
    f(1, o.Miejsceur);
    f(2, o.Miejscezg);
    f(3, o.Miejscepochowku);
    f(4, o.Miejscepog);
    f(5, o.MiejsceChrztu);
    f(6, o.Miejscowosc);
}

template <class Z, class F>
void forEachPoleZwiazku(Z& z, F f)
{
    f(11, z.Ceremonia1.MiejsceCeremonii);
    f(12, z.Ceremonia2.MiejsceCeremonii);
    f(13, z.ENGA_P);
    f(14, z.END_P);
}

constexpr int drugieOsoby = -1;
constexpr int drugieZwiazku = -2;

// Registers uses for one caller. A rebuild registers hundreds of thousands of
// uses: it looks names up in a hash of the dictionary (the first place of each
// name, as the linear find gives it) and marks the database modified once.
class Rejestrator
{
public:
    Rejestrator(KVBaza& baza, bool zIndeksem)
        : m_baza(baza)
        , m_zIndeksem(zIndeksem)
    {
        if (!m_zIndeksem)
            return;
        m_indeks.reserve(m_baza.Miejsca.Count());
        for (const auto& m : m_baza.Miejsca)
            if (!m_indeks.contains(m->Nazwa))
                m_indeks.insert(m->Nazwa, m.get());
    }
    Rejestrator(const Rejestrator&) = delete;
    Rejestrator& operator=(const Rejestrator&) = delete;
    ~Rejestrator()
    {
        if (m_zarejestrowano)
            m_baza.MarkModified();
    }

    void Dodaj(const QString& nazwa, int rodzaj, int idObiektu, int idDrugie)
    {
        if (nazwa.isEmpty())
            return;
        TMiejsce* miejsce = znajdz(nazwa);
        if (!miejsce) {
            miejsce = new TMiejsce;
            miejsce->Nazwa = nazwa;
            miejsce->Miejscowosc = nazwa;
            miejsce->ID = m_baza.NextId();
            m_baza.Miejsca.Append(miejsce);
            if (m_zIndeksem)
                m_indeks.insert(nazwa, miejsce);
            m_baza.NoweMiejsca = true;
        }
        miejsce->AddOdw(rodzaj, idObiektu, idDrugie);
        m_zarejestrowano = true;
    }

    void Osoba(const TDaneOsoby& osoba)
    {
        forEachPoleOsoby(osoba, [&](int rodzaj, const QString& nazwa) {
            Dodaj(nazwa, rodzaj, osoba.Id, drugieOsoby);
        });
    }

    void Zwiazek(const TRodzina& zwiazek)
    {
        forEachPoleZwiazku(zwiazek, [&](int rodzaj, const QString& nazwa) {
            Dodaj(nazwa, rodzaj, zwiazek.ID, drugieZwiazku);
        });
    }

    void Zdarzenie(const TZdarzenie& zdarzenie)
    {
        switch (zdarzenie.Dotyczy) {
        case TZdarzenie::DotyczyHistoria:
            Dodaj(zdarzenie.Miejsce, 23, zdarzenie.ID, zdarzenie.ID);
            break;
        case TZdarzenie::DotyczyOsoba:
            Dodaj(zdarzenie.Miejsce, 21, zdarzenie.ID, zdarzenie.IDDotyczy);
            break;
        case TZdarzenie::DotyczyZwiazek:
            Dodaj(zdarzenie.Miejsce, 22, zdarzenie.ID, zdarzenie.IDDotyczy);
            break;
        default:
            break; // an owner the program does not make names no place
        }
    }

private:
    TMiejsce* znajdz(const QString& nazwa) const
    {
        return m_zIndeksem ? m_indeks.value(nazwa, nullptr) : m_baza.FindMiejsceByName(nazwa);
    }

    KVBaza& m_baza;
    bool m_zIndeksem;
    QHash<QString, TMiejsce*> m_indeks;
    bool m_zarejestrowano = false;
};

} // namespace

void RegisterMiejsce(KVBaza& baza, TMiejsce* miejsce, const QString& nazwa, int rodzaj, int idObiektu,
                     int idDrugie)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    if (miejsce) {
        // A place filled by an editor has no id yet: without one it would
        // share the id -1 with every other new place.
        if (miejsce->ID == -1)
            miejsce->ID = baza.NextId();
        baza.Miejsca.Append(miejsce);
        return;
    }
    Rejestrator(baza, false).Dodaj(nazwa, rodzaj, idObiektu, idDrugie);
}

void RegisterMiejscaOsoby(KVBaza& baza, const TDaneOsoby& osoba)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Osoba(osoba);
}

void RegisterMiejscaZwiazku(KVBaza& baza, const TRodzina& zwiazek)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Zwiazek(zwiazek);
}

void RegisterMiejsceZdarzenia(KVBaza& baza, const TZdarzenie& zdarzenie)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    Rejestrator(baza, false).Zdarzenie(zdarzenie);
}

void RebuildMiejscaIndex(KVBaza& baza)
{
    baza.NoteDataChanged(); // place uses are texts of the place list
    for (const auto& m : baza.Miejsca)
        m->ClearOdw();
    {
        Rejestrator r(baza, true);
        for (const auto& o : baza.Osoby)
            r.Osoba(*o);
        for (const auto& z : baza.Zwiazki)
            r.Zwiazek(*z);
        for (const auto& e : baza.Zdarzenia)
            r.Zdarzenie(*e);
    }
    baza.MiejscaNieaktualne = false;
}

void RenameMiejsce(KVBaza& baza, const QString& stary, const QString& nowy)
{
    baza.NoteDataChanged(); // the texts the quick searches keep go stale
    if (stary.isEmpty())
        return;
    const auto rename = [&stary, &nowy](int, QString& pole) {
        if (pole == stary)
            pole = nowy;
    };
    for (const auto& o : baza.Osoby)
        forEachPoleOsoby(*o, rename);
    for (const auto& z : baza.Zwiazki)
        forEachPoleZwiazku(*z, rename);
    for (const auto& e : baza.Zdarzenia)
        rename(0, e->Miejsce);
}
