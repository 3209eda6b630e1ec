#pragma once

#include <QUrl>

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QPushButton;
class QTextBrowser;

// "Pomoc do programu": how a publication is made, and the link to the
// portal's home page (a setting) where an account is created.
class TFormPomoc : public ProgramDialog
{
    Q_OBJECT

public:
    // portal: the portal's home page; empty or not https shows no link.
    explicit TFormPomoc(const QUrl& portal, QWidget* parent = nullptr);

    QTextBrowser* Tekst = nullptr;
    QPushButton* ButtonZamknij = nullptr;

    // The help's HTML text.
    static QString TekstPomocy(const QUrl& portal);
    // The only addresses the window shows as links and opens: https with a host.
    static bool AdresPortaluBezpieczny(const QUrl& adres);

    // Opens a clicked link in the system browser (a seam for tests).
    std::function<void(const QUrl&)> otworzAdres;
};
