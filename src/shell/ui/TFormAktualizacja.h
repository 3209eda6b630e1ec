#pragma once

#include "foundation/ui/ProgramWindow.h"

#include <QUrl>

#include <functional>

class QCheckBox;
class QPushButton;
class PreviewBrowser;

// "Informacja o aktualnej wersji programu": the maker's page about the running
// version, shown at start until dismissed for that version and at any time
// from the Help menu. The page itself loads inside the window; its links open
// in the system browser, and only web and mail addresses are handed on.
class TFormAktualizacja : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormAktualizacja(QWidget* parent = nullptr);

    // settingsFile empty: always shown, without the check box.
    void PokazInformacje(const QString& settingsFile, const QString& editionCode, const QString& version);
    // "Zamknij": stores the dismissal when the box is ticked, then closes.
    void Button1Click();
    // The browser's question before every navigation: true when it loads.
    bool WebBrowser1BeforeNavigate2(const QUrl& target);
    void FormActivate() override;

    QUrl AdresStrony() const { return m_adres; }
    QString PlikUstawien() const { return m_plikUstawien; }

    QCheckBox* CheckBoxPokaz = nullptr;
    QPushButton* Button1 = nullptr;
    PreviewBrowser* WebBrowser1 = nullptr;

    // Hands an address to the system (the system browser when unset; the
    // main window hands its own opener).
    std::function<void(const QUrl&)> openExternal;
    // At start: whether the page has something to show (when unset it is
    // fetched once: StronaInformacjiDostepna).
    std::function<bool(const QUrl&)> pageAvailable;

private:
    QString m_plikUstawien;
    QString m_kodEdycji;
    QString m_wersja;
    QUrl m_adres;
};

extern TFormAktualizacja* FormAktualizacja;
