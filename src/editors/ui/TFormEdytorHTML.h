#pragma once

#include <QStringList>
#include <QTextEdit>

#include <functional>

#include "foundation/ui/ProgramWindow.h"
#include "platform/HttpsFetch.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTextDocument;
class QToolBar;

// What the rich-text editor reaches outside itself; unset, the system's beep
// and its own file dialog (tests hand in counters and chosen files).
struct HtmlEditorServices
{
    // The beep of a bad font entry.
    std::function<void()> beep;
    // Chooses the background picture's file (empty: cancelled).
    std::function<QString(QWidget* parent)> chooseBackgroundPicture;
};

// The editing control of the rich-text editor: QTextEdit with the typing,
// pasting and link rules of the program's documents.
class RichViewEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichViewEdit(QWidget* parent = nullptr);

    // Inserts a picture from its bytes at the caret, at its own size (no
    // wider than a page); false when the bytes are not a picture.
    bool InsertPicture(const QByteArray& bytes);
    // Turns the address before position `end` of the caret's paragraph into
    // a link when it is one; the text typed next stays plain.
    void ZamienAdresNaLacze();

    // A picture pasted by its https address is fetched through this (the
    // window shows the download hint); tests replace it.
    std::function<HttpsFetchResult(const QUrl&)> fetch;
    // Activating a link (Ctrl+click).
    std::function<void(const QString& href)> onJump;
    // The link under the mouse (empty: none); it is drawn red while hovered.
    QString HoveredLink() const { return m_hovered; }
    // Shows the link at a position of the view as hovered, or none.
    void HoverAt(const QPoint& position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void leaveEvent(QEvent* event) override;

private:
    // Tab and Shift+Tab in a table cell move to the next and the previous
    // cell; true when the caret was in a table.
    bool moveBetweenCells(bool back);
    QString m_hovered;
};

// The rich-text editor of the program: monographs, the family history, the
// viewer package's start page, chronicle chapters and Ormaweb's site pages.
// Made for each opening after the opener set the hand-over texts
// (EdytorFolder, EdytorPlik, EdytorTytul, EdytorJezyk, EdytorPlikHtml,
// EdytorBezZdjec), which it reads once while it is made; shown modally and
// freed by the opener. The document is written only by "Zapisz", the close
// question's Yes and a program-driven save.
class TFormEdytorHTML : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormEdytorHTML(QWidget* parent = nullptr, HtmlEditorServices uslugi = {});
    ~TFormEdytorHTML() override;

    // The editor open at the moment (null when none).
    static TFormEdytorHTML* instance();

    // Saves the document (and, without a sender, the HTML export when a path
    // is set). False, after telling the user, when the document could not
    // be written: the content stays modified and Zapisano stays as it was.
    bool ButtonZapiszClick(bool withSender);
    // True when the window may close (the close question answered).
    bool FormCloseQuery();
    void RichViewEdit1Change();
    void CheckBoxMonografiaPrywatnaClick();
    void PrintPreview1Click();
    // Opens a link's target the safe way: web addresses and documents only.
    void RichViewEdit1Jump(const QString& href);
    void RichViewEdit1CurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    void RVAControlPanel1Download(const QString& address);

    QTextDocument* document() const;

    QString SciezkaPliku;
    QString Tytul;
    QString PlikHTML;
    QStringList ObrazkiHTML;
    QString PrefiksObrazkow;
    int LicznikObrazkow = 0;
    bool Zapisano = false;
    bool IgnorujZmiane = false;

    RichViewEdit* RichViewEdit1 = nullptr;
    QMenuBar* MainMenu = nullptr;
    QToolBar* ToolBarMain = nullptr;
    QToolBar* ToolBarFormatting = nullptr;
    QToolBar* ToolBarTable = nullptr;
    QToolBar* ToolBarCellBorders = nullptr;
    QToolBar* ToolBarFont = nullptr;
    QFontComboBox* cmbFont = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QCheckBox* CheckBoxMonografiaPrywatna = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelKom = nullptr;
    QLabel* LabelUwaga = nullptr;
    QLabel* LabelHint = nullptr;
    QAction* actInsertPicture = nullptr;

    // Format > background picture: a picture tiled behind the page, or none.
    bool UstawObrazekTla(const QString& plik);
    void UsunObrazekTla();

    // The action of a command by its English name ("Bold", "Insert Table").
    QAction* Akcja(const QString& englishName) const;

protected:
    void reject() override;

private:
    HtmlEditorServices m_uslugi;
    void buildCommands();
    void buildFileCommands();
    void buildEditCommands();
    void buildFontCommands();
    void buildParagraphCommands();
    void buildFormatCommands();
    void buildInsertCommands();
    void buildTableCommands();
    QString t(const char* polish, const char* english) const;
    QAction* command(QMenu* menu, const char* polish, const char* english, const QKeySequence& key,
                     std::function<void()> run, QToolBar* bar = nullptr, const QString& barText = {});
    void mergeFormat(const QTextCharFormat& f);
    void findText(bool again);
    void replaceText();
    void paragraphDialog();
    void insertTable();
    void tableProperties();
    void pictureProperties();
    void insertHyperlink();
    void insertSymbol();
    void insertFile();
    void exportDocument();
    void pageSetup();
    void printDocument();
    void chooseColour(int which);
    void cellBorders(int sides);

    bool m_polish = true;
    bool m_foreignFile = false; // the file on disk is not of our form: moved aside at the first save
    QString m_findText;
    QString m_replaceText;
    QHash<QString, QAction*> m_commands;
};
