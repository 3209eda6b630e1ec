#pragma once

// The desktop tab "TabSheetPulpit": the page in a browser that runs the
// page's own script and reaches nothing remote, its two buttons, the person
// menu of its family-form links and the quality index's explanation. The
// page and its links are the dashboard's logic; this maps them to the tab.

#include <QWidget>

#include <functional>

#include "dashboard/LinkiPulpitu.h"

class CommandHost;
class PreviewBrowser;
class QDialog;
class QMenu;
class QPoint;
class QPushButton;
class TFormSlownikDrzew;

// What the desktop tab reaches outside itself, handed in when it is made:
// the browser of the tab (tests hand their own; unset: as the preview panes
// choose); the full online backup behind "showChmura" (unset: the link only
// cancels); how the person menu is shown (unset: it pops up without
// waiting).
struct TabPulpitServices
{
    std::function<PreviewBrowser*(QWidget* parent)> browserFactory;
    std::function<void()> kopiaOnline;
    std::function<void(QMenu* menu, const QPoint& pozycja)> pokazMenu;
};

class TabPulpit : public QWidget
{
    Q_OBJECT

public:
    TabPulpit(TFormSlownikDrzew& okno, CommandHost& host, QWidget* parent, TabPulpitServices uslugi = {});
    ~TabPulpit() override;
    // The tab of the program's main window (null before it is made).
    static TabPulpit* instance();

    // Builds the page (StronaPulpitu.h) and shows it. A full page waits
    // while another tab is shown: the tab's activation builds it then.
    void GenerujPulpit(int rodzaj, bool animA, bool animB);
    // The page's link handler: true when the browser loads the address.
    bool CppWebBrowserPulpitBeforeNavigate2(const QUrl& adres);
    // "Odśwież listę (F5)": the page out of date and built; "Pokaż panel
    // startowy": the empty panel.
    void SpeedButton8Click();
    void Button8Click();
    // The person menu for the desktop person, under the mouse.
    void PokazMenuOsoby(int idOsoby);
    void PopupMenuPulpitPopup();

    PreviewBrowser* CppWebBrowserPulpit = nullptr;
    QPushButton* SpeedButton8 = nullptr;
    QPushButton* Button8 = nullptr;
    QMenu* PopupMenuPulpit = nullptr;
    QDialog* HTMLDialogStopien = nullptr;
    orma::pulpit::StanPulpitu Stan;

private:
    QAction* pozycja(const char* nazwa) const;
    TFormSlownikDrzew& m_okno;
    CommandHost& m_host;
    TabPulpitServices m_uslugi;
    orma::pulpit::OknaPulpitu m_okna;
};
