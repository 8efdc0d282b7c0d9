#include "platform/ado/access_helper.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform::ado
{

QString accessReaderProgram()
{
    // Another reader may stand in for it (tests give one that stalls or dies).
    if (const QString other = qEnvironmentVariable("QUILLMERE_ACCESS_READER"); !other.isEmpty())
        return other;
    const QString name = QStringLiteral("quillmere-access-reader");
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef QUILLMERE_ACCESS_READER_BUILT
    // Tests and tools built with the program run from other folders of the build.
    return QStringLiteral(QUILLMERE_ACCESS_READER_BUILT);
#else
    return beside;
#endif
}

} // namespace platform::ado
