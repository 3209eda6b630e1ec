/*
 * Runs the rich-text editor modally on one document. The hand-over globals are set before the
 * editor is built, and for a monograph the outcome is processed after it closes, while the editor
 * object still exists and can be asked for its state.
 */
#include "editors/ui/EditorOpenings.h"

#include "datafile/MonografieRegistry.h"
#include "editors/MonografiaOpening.h"
#include "editors/ui/TFormEdytorHTML.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"

#include <QCheckBox>
#include <QFileInfo>

bool OtworzOpisWEdytorze(int kind, const QString& folder, const QString& title, const QString& fileName, int ownerKind,
                         QWidget* owner)
{
    if (kind != 4 && kind != 5 && kind != 10)
        return false;
    const QString dir = NormalizeFolderPath(folder);
    // Every opening sets every hand-over text, so nothing carries over.
    EdytorFolder = dir;
    EdytorPlik = fileName;
    EdytorTytul = title;
    EdytorJezyk = LanguageCodeFromText67();
    EdytorRodzaj = kind;
    EdytorBezZdjec = false;
    EdytorPlikHtml.clear();
    if (kind == 4) {
        const QFileInfo file(dir + fileName);
        // completeBaseName cuts only the last suffix: "start.rtf" gives "start.txt" and "a.b.rtf"
        // gives "a.b.txt", in the same folder.
        EdytorPlikHtml = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".txt");
    }

    TFormEdytorHTML editor(owner);
    editor.CheckBoxMonografiaPrywatna->setVisible(kind == 5);
    const int id = MonografiaObjectId(fileName);
    if (kind == 5) {
        editor.Zapisano = false;
        // Presetting the box from the registry means that closing without touching it hands back
        // the present state instead of clearing the mark.
        if (gBaza && IsMonografiaPrywatna(*gBaza, id))
            editor.CheckBoxMonografiaPrywatna->setChecked(true);
    }
    orma::execModal(editor);
    if (kind == 5 && gBaza)
        PoZamknieciuMonografii(*gBaza, id, ownerKind, editor.CheckBoxMonografiaPrywatna->isChecked(), editor.Zapisano,
                               editor.SciezkaPliku);
    return true;
}
