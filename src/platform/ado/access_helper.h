#pragma once
// MDBTools' library crashes, loops for ever or eats memory without end on a damaged file, so
// the program never reads an Access file with it in its own process: the helper program
// (quillmere-access-reader, built beside the program from src/access_reader) reads it, under
// a time and a memory limit, and hands back what it read (started through
// access_row_stream.h, heard in the format of access_wire.h). Whatever becomes of the helper,
// the program gets a status with the reason; the library's warnings are counted and logged
// once.

#include <QString>

#include <chrono>

namespace platform::ado
{

// How long the helper may take on a file: the connect's own limit.
inline constexpr std::chrono::milliseconds kAccessReadLimit{15000};
// The address space the helper may use; the library's runaway reads stop there.
inline constexpr quint64 kAccessReaderMemory = 512ull * 1024 * 1024;

// The helper program's path: the one QUILLMERE_ACCESS_READER names, else the one beside the
// running executable, else where the build put it.
QString accessReaderProgram();

} // namespace platform::ado
