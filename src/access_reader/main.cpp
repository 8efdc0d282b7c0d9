// The helper that reads Access files for the program (platform/ado/access_helper.h): it runs
// MDBTools' library on a file where its faults cannot take the program down. This folder is
// the one place of the build that links the library; the program itself links neither it
// nor the MDBTools driver.
//
//     quillmere-access-reader --catalogue   the file's catalogue
//     quillmere-access-reader --table       every row of a table (or what a statement gives),
//                                           streamed as it is read
//
// The request comes on standard input (the ODBC string may hold a password): the ODBC string
// and the file; for --table the file and the table or statement.
// The answer is one message on standard output (for --table, frames of rows as the program
// reads them); the library's own lines go to standard error, where the program counts them.
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_statement_reader.h"
#include "access_reader/access_table_reader.h"
#include "platform/ado/access_catalogue_wire.h"

#include <QDataStream>
#include <QFile>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

using namespace platform::ado;

namespace
{

Status readCatalogue(QDataStream& in, AccessCatalogue* catalogue)
{
    QString odbcString, path;
    in >> odbcString >> path;
    if (in.status() != QDataStream::Ok)
        return Status::failure(QStringLiteral("the request to the reader of Access files was cut short"));
    return readAccessCatalogue(path, catalogue);
}

// The driver manager and the driver turn names into bytes by the locale's character set, and
// the program's names are UTF-8: under another locale (C, say) a name beyond ASCII comes out
// as one the driver cannot parse.
void readNamesInUtf8()
{
    setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

int main(int argc, char** argv)
{
    // The library prints to standard output too: the answer goes out on a descriptor of its own.
    const int answer = dup(STDOUT_FILENO);
    if (answer < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 3;
    readNamesInUtf8();
    const QString what = argc == 2 ? QString::fromLatin1(argv[1]) : QString();
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 3;
    const QByteArray asked = input.readAll();
    QDataStream request(asked);
    AccessCatalogue catalogue;
    Status read;
    if (what == QLatin1String("--catalogue"))
        read = readCatalogue(request, &catalogue);
    else if (what == QLatin1String("--table")) {
        RowStreamRequest rows;
        // A program that stops reading ends the stream: the write fails, the reader ends.
        std::signal(SIGPIPE, SIG_IGN);
        if (!fromRequestMessage(asked, &rows))
            return 2;
        if (rows.statement.isEmpty())
            (void)streamAccessTable(rows, answer);
        else
            (void)streamAccessStatement(rows, answer);
        return 0;
    } else {
        std::fprintf(stderr, "usage: %s --catalogue | --table, the request on standard input\n", argv[0]);
        return 2;
    }
    std::fflush(stdout);
    const QByteArray message = accessCatalogueMessage(read, catalogue);
    for (qsizetype written = 0; written < message.size();) {
        const ssize_t n = write(answer, message.constData() + written, size_t(message.size() - written));
        if (n <= 0)
            return 3;
        written += n;
    }
    return 0;
}
