/*
 * Reads fixture scripts into one text, can rewrite that text, and writes it out as a single
 * script. The SQLite rewrite turns BIGINT columns into VARCHAR(20), binary literals into NULL, and
 * non-ASCII characters in double-quoted names into '_'.
 */
#include "fixture_scripts.h"

#include "support/fixture_db.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace stagefixtures
{

QString joined(const QString& dir, const QStringList& scripts, QString (*adapt)(QString))
{
    QString text;
    for (const QString& part : scripts) {
        QFile file(testsupport::fixturePath(part));
        // One unreadable script makes the whole result empty.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
    }
    if (adapt)
        text = adapt(text);
    // The output is named after the first script: {"shop_sqlite.sql", "run/values_sqlite.sql"}
    // gives shop_sqlite_run.sql.
    const QString name = QFileInfo(scripts.first()).completeBaseName() + QStringLiteral("_run.sql");
    return testsupport::writeFixtureScript(dir, name, text.toUtf8().constData());
}

QString forSqliteDriver(QString script)
{
    static const QRegularExpression bigint(QStringLiteral("\\bBIGINT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression binary(QStringLiteral("\\bX'[0-9A-Fa-f]*'"));
    static const QRegularExpression quotedName(QStringLiteral("\"[^\"\\n]*\""));
    script.replace(bigint, QStringLiteral("VARCHAR(20)")).replace(binary, QStringLiteral("NULL"));
    for (auto it = quotedName.globalMatch(script); it.hasNext();) {
        const QRegularExpressionMatch name = it.next();
        // Each character is swapped for exactly one, so the script's length and the match offsets
        // stay the same.
        for (qsizetype at = name.capturedStart(); at < name.capturedEnd(); ++at) {
            if (script.at(at).unicode() > 0x7f)
                script[at] = QLatin1Char('_');
        }
    }
    return script;
}

} // namespace stagefixtures
