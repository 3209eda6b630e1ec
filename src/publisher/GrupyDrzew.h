#pragma once

#include <QList>
#include <QString>

class IniFile;
class KVBaza;

// The tree groups of Ormaweb's main window: named, ordered groups of saved
// tree views, which decide which views are published, in which order and
// under which headings. One view may stand in several groups, and twice in
// one. The window shows this model and maps its buttons to its operations.
class GrupyDrzew
{
public:
    struct Drzewo
    {
        int id = -100;
        QString nazwa;
        bool operator==(const Drzewo&) const = default;
    };
    struct Grupa
    {
        QString nazwa;
        QList<Drzewo> drzewa;
        bool operator==(const Grupa&) const = default;
    };
    // The selected node: a group (drzewo -1), a tree of a group, or none (grupa -1).
    struct Wybor
    {
        int grupa = -1;
        int drzewo = -1;
        bool operator==(const Wybor&) const = default;
    };
    struct Przyciski
    {
        bool usun = false;
        bool dodajDrzewo = false;
        bool edytuj = false;
        bool wGore = false;
        bool wDol = false;
        bool operator==(const Przyciski&) const = default;
    };
    // One row of the pick-a-tree window.
    struct WidokDoWyboru
    {
        int id = -100;
        QString nazwa;
        bool operator==(const WidokDoWyboru&) const = default;
    };

    const QList<Grupa>& Grupy() const { return m_grupy; }
    Wybor Wybrany() const { return m_wybor; }
    // Selects a node; an index outside the groups selects nothing.
    void Wybierz(Wybor wybor);

    // Appends the group "Nowa grupa" and selects it (the window then starts
    // the editing of its name).
    void NowaGrupa();
    // Appends the views to the selected group in the order given; nothing
    // when no group (a tree node or nothing) is selected.
    void DodajDrzewa(const QList<WidokDoWyboru>& widoki);
    // Renames the selected group; false (the old name stays) when a tree or
    // nothing is selected or the name is empty.
    bool ZmienNazwe(const QString& nazwa);
    // Moves the selected node before its previous sibling / after its next
    // one, within its group; the selection follows it.
    void WGore();
    void WDol();
    // Deletes the selected node without asking (a group with its trees);
    // nothing stays selected.
    void Usun();
    Przyciski StanPrzyciskow() const;

    // The rows of the pick-a-tree window: every saved view of the database
    // in its order, but the working view -100.
    static QList<WidokDoWyboru> WidokiDoWyboru(const KVBaza& baza);

    // Section "GrupyDrzew" of Ormaweb.ini. Loading takes the views' present
    // names from the database and drops ids that name no saved view or are
    // not positive (the group stays, maybe empty); a missing name reads as
    // "Grupa". Saving replaces the whole section.
    void Wczytaj(const IniFile& ini, const KVBaza& baza);
    void Zapisz(IniFile& ini) const;

private:
    QList<Grupa> m_grupy;
    Wybor m_wybor;
};
