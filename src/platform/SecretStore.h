#pragma once

#include <QByteArray>
#include <QString>

// Keeps passwords and keys of the settings files out of plain text. A value is
// sealed with AES-256-GCM under a random key of the current user, kept in a key
// file that only the user can read (mode 0600); the stored form is
// "enc:v1:" + Base64(nonce | ciphertext | tag). The key file is made on the
// first Protect() and reused afterwards, so every program of the user (and a
// later run) can open what an earlier one sealed.
class SecretStore
{
public:
    // keyFilePath: the user's key file, normally in the configuration folder.
    explicit SecretStore(const QString& keyFilePath);

    QString KeyFilePath() const { return m_keyFilePath; }

    // The stored form of plain. Empty text stays empty (nothing to hide). Empty
    // also when no key can be had (the key file cannot be made or is damaged):
    // a secret is never handed back in the clear to be stored. Text that is not
    // valid Unicode (half of a surrogate pair, which no keyboard gives but a
    // cut made in the middle of a character does) is refused the same way, as
    // CanSeal() tells beforehand: UTF-8 cannot hold it, so what was sealed would
    // open to other text.
    QString Protect(const QString& plain) const;

    // True when Protect() can seal the text so that it opens to itself: it is
    // valid Unicode. Empty text is trivially sealable.
    static bool CanSeal(const QString& plain);

    // The plain value of a stored one. A value without the "enc:" prefix was
    // written before protection existed and is returned as it is; a protected
    // value that cannot be opened (damaged, another user's key, no key file)
    // gives empty text.
    QString Unprotect(const QString& stored) const;

    // True when the stored value is in the protected form.
    static bool IsProtected(const QString& stored);

private:
    // The key, made (and saved) when missing and create is true. Empty when it
    // cannot be had.
    QByteArray loadKey(bool create) const;

    QString m_keyFilePath;
};
