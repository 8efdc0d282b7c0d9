// The helper that reads Access files for the program (platform/ado/access_helper.h): it runs
// MDBTools' library on a file where its faults cannot take the program down. This folder is
// the one place of the build that links the library; the program itself links neither it
// nor the MDBTools driver.
//
//     quillmere-access-reader --catalogue   the file's catalogue
//     quillmere-access-reader --table       every row of a table, streamed as it is read
//     quillmere-access-reader --statement   what a statement of another form gives
//
// The request comes on standard input, the answer goes out on standard output, both in the
// format of platform/ado/access_wire.h; the library's own lines go to standard error, where
// the program counts them.
#include "access_reader/access_catalogue_reader.h"
#include "access_reader/access_statement_reader.h"
#include "access_reader/access_table_reader.h"

#include <QFile>
#include <QStringList>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <unistd.h>

using namespace platform::ado;

namespace
{

// The file's catalogue as one frame, or why it cannot be read.
void sendCatalogue(const RowStreamRequest& request, int out)
{
    AccessCatalogue catalogue;
    const Status read = readAccessCatalogue(request.path, &catalogue);
    std::fflush(stdout);
    if (read.ok)
        writeRowFrame(out, RowFrame::Catalogue, cataloguePayload(catalogue));
    else
        writeRowFrame(out, RowFrame::Failure, read.message.toUtf8());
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
    const QString ask = argc == 2 ? QString::fromLatin1(argv[1]) : QString();
    const QStringList asks{QStringLiteral("--catalogue"), QStringLiteral("--table"),
                           QStringLiteral("--statement")};
    if (!asks.contains(ask)) {
        std::fprintf(stderr, "usage: %s --catalogue | --table | --statement, the request on standard input\n",
                     argv[0]);
        return 2;
    }
    // A program that stops reading ends the stream: the write fails, the reader ends.
    std::signal(SIGPIPE, SIG_IGN);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 3;
    RowStreamRequest request;
    if (!fromRequestMessage(input.readAll(), &request)) {
        writeRowFrame(answer, RowFrame::Failure,
                      QByteArrayLiteral("the request is not one this reader of Access files reads: the "
                                        "program and the reader are of different versions"));
        return 2;
    }
    if (ask == asks[0])
        sendCatalogue(request, answer);
    else if (ask == asks[1])
        (void)streamAccessTable(request, answer);
    else
        (void)streamAccessStatement(request, answer);
    return 0;
}
