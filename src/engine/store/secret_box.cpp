/*
 * Encrypts and decrypts text with libsodium's secretbox under one key that is settled at
 * construction. The key comes from the platform's key store or else from a file in the data
 * directory, and a random one is made where none is kept. seal() writes the nonce followed by the
 * authenticated ciphertext as hex, and open() takes the same layout apart.
 */
#include "engine/store/secret_box.h"

#include "engine/core/log.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>

#include <qt6keychain/keychain.h>
#include <sodium.h>

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype macSize = crypto_secretbox_MACBYTES;

unsigned char* raw(QByteArray& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const unsigned char* raw(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

// Makes an asynchronous keychain job blocking by running a local event loop until it finishes;
// other events are still handled meanwhile.
QKeychain::Error run(QKeychain::Job& job, const QString& entry) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    // The jobs live on the caller's stack and are read after they finish, so they must not delete
    // themselves.
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    loop.exec();
    return job.error();
}

/// Empty when there is no key store.
QByteArray keyFromKeyStore(const QString& entry) {
    QKeychain::ReadPasswordJob read(QCoreApplication::applicationName());
    const QKeychain::Error outcome = run(read, entry);
    if (outcome == QKeychain::NoError && read.binaryData().size() == keySize)
        return read.binaryData();
    // Only a missing entry or one of the wrong size leads on to a new key. After another error a
    // key may still be stored, and overwriting it would make everything sealed under it
    // unreadable.
    if (outcome != QKeychain::NoError && outcome != QKeychain::EntryNotFound)
        return {};

    const QByteArray key = randomBytes(keySize);
    QKeychain::WritePasswordJob write(QCoreApplication::applicationName());
    write.setBinaryData(key);
    // A key that could not be stored is given up, and the constructor turns to the file.
    return run(write, entry) == QKeychain::NoError ? key : QByteArray();
}

QByteArray keyFromFile(const QString& path) {
    Log::warning("There is no secure key store; the login token's key is kept in the owner-only file " +
                 path);
    if (QFile file(path); file.open(QIODevice::ReadOnly) && file.size() == keySize)
        return file.readAll();

    const QByteArray key = randomBytes(keySize);
    QSaveFile file(path);
    // Permissions are narrowed before the key is written, and the file takes its final name only
    // at commit().
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        file.write(key);
        file.commit();
    }
    return key;
}

} // namespace

SecretBox::SecretBox(const QString& dataDir, bool useKeyStore) {
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0)
        qFatal("libsodium could not start");
    const QString keyFile = dataDir + "/token.key";
    // An existing key file wins over the key store, so that texts sealed under its key can still
    // be opened.
    if (useKeyStore && !QFile::exists(keyFile))
        key_ = keyFromKeyStore(dataDir);
    if (key_.isEmpty())
        key_ = keyFromFile(keyFile);
}

QString SecretBox::seal(const QString& secret) const {
    const QByteArray plain = secret.toUtf8();
    // A nonce must not repeat under the same key, so each call draws a new one; sealing the same
    // text twice gives different results.
    const QByteArray nonce = randomBytes(nonceSize);
    // Five bytes of text become 21 with the 16-byte MAC and 45 with the 24-byte nonce, which makes
    // 90 hex digits.
    QByteArray cipher(plain.size() + macSize, '\0');
    crypto_secretbox_easy(raw(cipher), raw(plain), plain.size(), raw(nonce), raw(key_));
    return QString::fromLatin1((nonce + cipher).toHex());
}

QString SecretBox::open(const QString& sealed) const {
    const QByteArray bytes = QByteArray::fromHex(sealed.toLatin1());
    // Too short for even an empty text; the check also keeps the size below from going negative.
    if (bytes.size() < nonceSize + macSize)
        return {};
    QByteArray plain(bytes.size() - nonceSize - macSize, '\0');
    const int outcome = crypto_secretbox_open_easy(raw(plain), raw(bytes) + nonceSize,
                                                   bytes.size() - nonceSize, raw(bytes), raw(key_));
    return outcome == 0 ? QString::fromUtf8(plain) : QString();
}
