#pragma once

#include <QColor>

#include <functional>

#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "foundation/ui/ProgramWindow.h"

class KVBaza;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Import GEDCOM": imports one GEDCOM file into the open database. Made once
// and reused; the main window's import command asks for a reset on the next
// activation, shows it modally and afterwards reads Zaimportowano.
//
// A run reads and converts the whole file before the database changes at all
// (emptying it first, when asked, only after the user confirmed that the file
// was read), then copies the new items' multimedia files into the chosen
// folder. Files outside the GEDCOM file's folder, or of a kind that is no
// picture, audio, video or document, are copied only after a TAK/NIE question.
class TFormGedcomImport : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormGedcomImport(QWidget* parent = nullptr);
    ~TFormGedcomImport() override;

    QLineEdit* AdvFileNameEditProgram = nullptr;
    QPushButton* AdvFileNameEditProgramButton = nullptr; // opens the file dialog
    QCheckBox* CheckBoxUsun = nullptr;
    QCheckBox* CheckBoxOznacz = nullptr;
    QLabel* PanelOznaczenieKolor = nullptr;
    QCheckBox* CheckBoxChangeNameForWomen = nullptr;
    QCheckBox* CheckBoxImportujPlikiMultimedialne = nullptr;
    QLineEdit* PicturePath = nullptr;
    QPushButton* PicturePathButton = nullptr; // opens the folder dialog
    QFrame* PanelPostep = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBarPostepZdjecia = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Set by the caller before showing: the next activation resets the
    // controls' derived state and takes the multimedia folder from the settings.
    bool ResetOnActivate = false;
    // Set when a run has imported a file; cleared each time the window is shown.
    bool Zaimportowano = false;
    // The database the window imports into; null: the database in use (gBaza).
    KVBaza* Baza = nullptr;
    // The program's work folder, set by the main window: the list of values
    // an import did not take goes to its "Gedcom" folder.
    std::function<QString()> WorkFolder;

    void FormShow() override;
    void FormActivate() override;
    void CheckBoxOznaczClick();
    void PanelOznaczenieKolorClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button1Click();

    // One run; true when the file was imported (see the class comment).
    bool importGedcomFile(const QString& plik, bool usunPrzed, bool kopiujMultimedia);

    // The mark colour: the text colour of PanelOznaczenieKolor.
    QColor KolorOznaczenia() const { return m_kolor; }
    void SetKolorOznaczenia(const QColor& kolor);

    bool Busy() const { return m_busy; }
    bool StopRequested() const { return m_stop; }
    // The reader of the last run.
    const _Gedcom& Gedcom() const { return m_gedcom; }

    // A colour as the family data stores colour marks (red in the lowest byte).
    static int ColorValue(const QColor& kolor);

public Q_SLOTS:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KVBaza& baza() const;
    void multimediaPhase(int pierwszeNoweId, int liczbaNowych, const QString& folderGedcom);

    _Gedcom m_gedcom;
    QColor m_kolor = Qt::red;
    bool m_busy = false;
    bool m_stop = false;
};

// The window made once for the whole run (null before the main window makes it).
extern TFormGedcomImport* FormGedcomImport;
