// The reserved words of SQL: ODBC's list, the same for every driver, the words each kind of
// database reserves (platform/kinds/), and a connection's own (SQLGetInfo's SQL_KEYWORDS).
#include "platform/ado/odbc_backend.h"

#include <QSet>
#include <memory>

namespace platform::ado
{

namespace
{

QStringList odbcKeywords()
{
    QStringList words = QString::fromLatin1(SQL_ODBC_KEYWORDS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The header's list lacks the comma between these two.
    words.removeAll(QStringLiteral("ROWSSCHEMA"));
    words << QStringLiteral("ROWS") << QStringLiteral("SCHEMA");
    return words;
}

// The driver's list. Drivers differ in whether they count a text's length in bytes or in
// characters: the buffer is one far longer than any driver's list, and its last unit is
// never written.
QString driverKeywords(SQLHDBC dbc)
{
    constexpr qsizetype kUnits = 16384;
    QList<SQLWCHAR> buffer(kUnits + 1, 0);
    SQLSMALLINT length = 0;
    if (!odbc::succeeded(SQLGetInfoW(dbc, SQL_KEYWORDS, buffer.data(), SQLSMALLINT(kUnits), &length)))
        return {};
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.constData()),
                           std::clamp<qsizetype>(length / qsizetype(sizeof(SQLWCHAR)), 0, kUnits));
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

bool isReservedWord(const QString& word, const platform::kinds::Kind* kind)
{
    // Quoting one more name than needed is harmless: where the kind lists no words of its own,
    // every kind's count.
    static const QSet<QString> odbc = [] {
        const QStringList words = odbcKeywords();
        return QSet<QString>(words.begin(), words.end());
    }();
    if (odbc.contains(word.toUpper()))
        return true;
    if (kind && !kind->dialect.reservedWords.isEmpty())
        return kind->dialect.isReserved(word);
    return platform::kinds::reservedByAnyKind(word);
}

QStringList Connection::reservedWords()
{
    QStringList words = odbcKeywords();
    if (!impl_->open())
        return words;
    words.append(impl_->backend->ownReservedWords());
    words.removeDuplicates();
    return words;
}

QStringList OdbcBackend::ownReservedWords()
{
    QStringList words;
    auto reported = std::make_shared<QString>();
    const Status read = onServer(*impl_, impl_->catalogueLimit, [reported](SQLHDBC dbc) {
        *reported = driverKeywords(dbc);
        return Status{};
    });
    if (read.ok) {
        for (const QString& word : reported->split(QLatin1Char(','), Qt::SkipEmptyParts))
            words.append(word.trimmed().toUpper());
    }
    words.removeDuplicates();
    return words;
}

} // namespace platform::ado
