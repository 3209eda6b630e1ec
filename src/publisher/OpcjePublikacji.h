#pragma once

#include <QString>
#include <QStringList>

// The publication options of Ormaweb's main window as one value: what the
// privacy filter, the preparation and the settings file read. The member
// names are the settings keys (the controls' names). The initial values are
// those of a first start, when there is no settings file yet.
struct OpcjePublikacji
{
    // The two combo boxes' choices.
    static constexpr int Wszystko = 0;
    static constexpr int TylkoPubliczne = 1;

    QString Plik;    // the data file
    QString Katalog; // the work folder
    QString KanalRSS;
    QString KanalRSSOpis;

    bool ZdjeciaSkaluj = false;
    int ZdjeciaSkalujDoSzer = 700;
    bool CheckBoxDokumentacja = true;
    bool CheckBoxZG = true;
    bool CheckBoxZdarzenia = true;
    bool CheckBoxMultimedia = true;
    bool CheckBoxOdwolania = true;
    bool CheckBoxOpisZwiazku = true;
    bool CheckBoxTylkoRokZgonu = false;
    bool CheckBoxRokUrodzeniaDlaZmarlych = false;
    bool CheckBoxDaneZastrzezone = false;
    // The birth date of living persons: at most one of the three is chosen
    // (a settings file may leave none chosen).
    bool RadioButtonBezDUR = false;
    bool RadioButtonURAll = false;
    bool RadioButtonURTylkoRok = true;
    int ComboBoxDokumentacjaOsoby = TylkoPubliczne;
    int ComboBoxZG = TylkoPubliczne;
    int ComboBoxZdarzenia = TylkoPubliczne;
    int ComboBoxMultimdia = TylkoPubliczne;
    int ComboBoxOdwolania = TylkoPubliczne;
    bool CheckBoxKartaGrobu = true;
    bool CheckBoxMonografie = true;
    int ComboBoxMonografie = TylkoPubliczne;
    bool CheckBoxWidokiDrzewo = true;

    // The family filter: when on, only the ticked family names are
    // published. Not kept in the settings file.
    bool CheckBoxWszystkieOsobyIZwiazki = false;
    QStringList RodzinyWybrane;

    // Chooses one of the three birth-date choices as a radio button does:
    // choosing one clears the other two, clearing one changes nothing else.
    enum class DataUrodzenia { BezDaty, Pelna, TylkoRok };
    void UstawDateUrodzenia(DataUrodzenia ktora, bool wybrana);

    bool operator==(const OpcjePublikacji&) const = default;
};

// The family test of the filter: true when the family filter is off;
// otherwise false for an empty family text, and true when a ticked family
// name (not an empty one) occurs in the text, letter case counting.
bool CzyRodzinaWybrana(const OpcjePublikacji& opcje, const QString& rodzina);
