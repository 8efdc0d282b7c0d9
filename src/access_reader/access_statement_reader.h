#pragma once
// Run by the reader of Access files: a statement of any form other than the browser's reads
// of a table, run by MDBTools' SQL engine as the MDBTools driver runs it, its columns
// described with the catalogue's type codes, its rows written as frames (access_wire.h).

#include "platform/ado/access_wire.h"

namespace platform::ado
{

// Writes the header and, unless only the columns are asked for, the rows and the end of
// `request.statement` on the file `request.path` to the descriptor `out`; a failure is
// written as one too, and returned.
Status streamAccessStatement(const RowStreamRequest& request, int out);

} // namespace platform::ado
