/*
 * Tests c_qvfile, which reads and writes a container made of a 32-byte header and chunks, each
 * with a 12-byte header of magic, id and size in front of its payload. Writing goes through
 * BeginChunk, the value calls, EndChunk with the start that BeginChunk returned, and Close;
 * reading takes a chunk header, then its values, then seeks to the chunk's start plus its size.
 * The tests compare whole files byte by byte, or build damaged ones and compare the message of the
 * EQVFileError raised. The raw block calls and Seek report through EInOutError instead.
 */
#include "engine/document/qvfile.h"

#include "tests/engine/byte_writer.h"
#include "tests/engine/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {
namespace {

using testing::Bytes;
using testing::ContainerFile;
using testing::ReadFileBytes;
using testing::TempDir;

// The name must be spelled exactly as it was given to the constructor, since the message repeats
// it. ErrorText supplies the last part, so the wording itself is pinned only in
// ErrorTextsAndMessageLayout.
std::string ExpectedMessage(const std::string& fileName, int32_t code) {
    return "\nBei der Arbeit mit der Datei \"" + fileName + "\" trat folgender Fehler auf:\n\n" +
           c_qvfile::ErrorText(code);
}

// The error code of the EQVFileError that f raises, or nullopt.
template <class F> std::optional<std::string> QVFileErrorOf(F&& f) {
    // What comes back is the message text, so callers compare it with ExpectedMessage and not with
    // a number. An exception of an unrelated type is not caught and fails the test that called.
    try {
        f();
    } catch (const EQVFileError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

// A file's bytes (or a payload behind a bare header) and the code reading them gives.
struct ReadCase {
    const char* what;
    std::string bytes;
    int32_t code; // 0: reads
};

// Code 0: no error.
void ExpectCode(const std::optional<std::string>& error, const std::string& fileName,
                int32_t code) {
    if (code == 0) {
        EXPECT_EQ(error, std::nullopt);
    } else {
        EXPECT_EQ(error, ExpectedMessage(fileName, code));
    }
}

// Numbers on both sides of the known codes, -10 and 1, must fall back to the text for an unknown
// error.
TEST(QVFile, ErrorTextsAndMessageLayout) {
    EXPECT_EQ(c_qvfile::ErrorText(0), "kein Fehler");
    EXPECT_EQ(c_qvfile::ErrorText(-2), "Datei kann nicht geöffnet werden!");
    EXPECT_EQ(c_qvfile::ErrorText(-6), "Falsches Dateiformat!");
    EXPECT_EQ(c_qvfile::ErrorText(-9), "Fehler beim Schreiben der Datei!");
    EXPECT_EQ(c_qvfile::ErrorText(-10), "Unbekannter Fehler!");
    EXPECT_EQ(c_qvfile::ErrorText(1), "Unbekannter Fehler!");

    TempDir dir;
    // Thirty-two bytes fill a whole header, so the file is not rejected as too short and the open
    // fails on its content.
    const std::string name = dir.write("x.vsq", std::string(32, 'x'));
    try {
        c_qvfile file(name, c_qvfile::ModeRead);
        FAIL() << "opened";
    } catch (const EQVFileError& e) {
        EXPECT_EQ(e.FileName, name);
        EXPECT_EQ(std::string(e.what()), "\nBei der Arbeit mit der Datei \"" + name +
                                             "\" trat folgender Fehler auf:\n\n"
                                             "Keine QV-Software-Datei!");
    }
}

TEST(QVFile, FileWithoutChunksKeepsTheCreationHeader) {
    TempDir dir;
    const std::string name = dir.file("empty.qv");
    {
        c_qvfile file(name, c_qvfile::ModeCreate);
        EXPECT_EQ(file.Mode, c_qvfile::ModeWriting);
        // The header is already written when the constructor returns, so the first chunk starts at
        // 32.
        EXPECT_EQ(file.FilePos(), 32);
        // Setting the type does not reach the file by itself. The bytes expected below have zeros
        // in that field, whereas the next test, which ends chunks, finds 0x501 stored.
        file.SetFileType(0x501);
        file.Close();
        EXPECT_EQ(file.Mode, c_qvfile::ModeNotOpen);
    }
    const std::string expected =
        Bytes().Raw("QVSF").I32(0).I32(0x00010001).I32(0).I32(0).Raw(std::string(12, '\0')).data;
    EXPECT_EQ(ReadFileBytes(name), expected);
}

TEST(QVFile, WritesAndReadsChunksAndPayloads) {
    TempDir dir;
    const std::string name = dir.file("two.qv");
    {
        c_qvfile file(name, c_qvfile::ModeCreate);
        file.SetFileType(0x501);
        // BeginChunk returns the offset at which the chunk starts. EndChunk needs it, because id
        // and size are known only after the payload and the chunk's header has to be completed
        // then.
        int64_t start = file.BeginChunk();
        EXPECT_EQ(start, 32);
        file.WriteInteger(77);
        file.EndChunk(start, 999); // unknown to the reader below
        start = file.BeginChunk();
        file.WriteByte(7);
        file.WriteInteger(-2);
        file.WriteString("");
        file.WriteString("abc");
        // The explicit length is needed, as a plain literal would end at the zero byte. All five
        // bytes are written behind a length of 5.
        file.WriteString(std::string("ab\0cd", 5));
        file.WriteByte(9);
        file.EndChunk(start, 256);
        file.Close();
    }
    const std::string bytes = ReadFileBytes(name);
    const std::string expected = ContainerFile(0x501, {{999, Bytes().I32(77).data},
                                                       {256, Bytes()
                                                                 .U8(7)
                                                                 .I32(-2)
                                                                 .Raw(std::string("\0\0\0\0", 4))
                                                                 .Raw(std::string("\3\0\0\0abc", 7))
                                                                 .Str(std::string("ab\0cd", 5))
                                                                 .U8(9)
                                                                 .data}});
    // The creation header's version stays; ContainerFile writes the document version.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\1\0\1\0", 4));
    // Leaves out bytes 8 to 11, the version, which differs between the two and is checked on the
    // line above.
    EXPECT_EQ(bytes.substr(0, 8) + bytes.substr(12), expected.substr(0, 8) + expected.substr(12));

    c_qvfile file(name, c_qvfile::ModeRead);
    EXPECT_EQ(file.Mode, c_qvfile::ModeReading);
    EXPECT_EQ(file.ChunkCount, 2);
    EXPECT_EQ(file.Header.FileType, 0x501u);
    EXPECT_EQ(file.FilePos(), 32);
    // Counts the known chunks, so that a loop that never meets id 256 cannot pass with its inner
    // checks unrun.
    int chunksRead = 0;
    // The way to walk over chunks: note the start, read the header, take what is known, then seek
    // to start + Size whatever was read. Chunk 999 is thereby skipped: 32 + 12 + 4 puts the next
    // chunk at 48. That one holds 26 payload bytes, so the walk ends at 48 + 38 = 86, the file's
    // size.
    for (int32_t i = 0; i < file.Header.ChunkCount; ++i) {
        const int64_t start = file.FilePos();
        TChunkHeader chunk;
        file.ReadChunkHeader(chunk);
        if (chunk.Id == 256) {
            uint8_t b = 0;
            int32_t v = 0;
            std::string s;
            file.ReadByte(b);
            EXPECT_EQ(b, 7);
            file.ReadInteger(v);
            EXPECT_EQ(v, -2);
            file.ReadString(s);
            EXPECT_EQ(s, "");
            file.ReadString(s);
            EXPECT_EQ(s, "abc");
            file.ReadString(s);
            EXPECT_EQ(s, "ab"); // up to the zero byte, yet all five bytes are passed
            file.ReadByte(b);
            EXPECT_EQ(b, 9);
            ++chunksRead;
        }
        file.Seek(start + chunk.Size);
    }
    EXPECT_EQ(chunksRead, 1);
    EXPECT_EQ(file.FilePos(), file.FileSize());
}

TEST(QVFile, ReadWriteModeAppendsChunks) {
    TempDir dir;
    const std::string name = dir.write("one.qv", ContainerFile(0x401, {{1, "x"}}));
    {
        c_qvfile file(name, c_qvfile::ModeReadWrite);
        EXPECT_EQ(file.Mode, c_qvfile::ModeWriting);
        EXPECT_EQ(file.ChunkCount, 1);
        // A chunk begins at the current position. Seeking to the end first leaves the existing
        // chunk whole.
        file.Seek(file.FileSize());
        const int64_t start = file.BeginChunk();
        file.WriteString("neu");
        file.EndChunk(start, 2);
        file.Close();
    }
    EXPECT_EQ(ReadFileBytes(name), ContainerFile(0x401, {{1, "x"}, {2, Bytes().Str("neu").data}}));
}

TEST(QVFile, ReadsAnsiTextAsUtf8) {
    TempDir dir;
    // The first text is not valid UTF-8, so its byte FC is taken as ANSI and becomes C3 BC. The
    // second is valid UTF-8 already and must not be converted twice. Its literal is split because
    // the e would otherwise be read as another hex digit of the escape.
    const std::string name = dir.write("ansi.qv", ContainerFile(0, {{1, Bytes()
                                                                            .Str("M\xFCnchen")
                                                                            .Str("Stra\xC3\x9F"
                                                                                 "e")
                                                                            .data}}));
    c_qvfile file(name, c_qvfile::ModeRead);
    TChunkHeader chunk;
    file.ReadChunkHeader(chunk);
    std::string s;
    file.ReadString(s);
    EXPECT_EQ(s, "M\xC3\xBC"
                 "nchen");
    file.ReadString(s);
    EXPECT_EQ(s, "Stra\xC3\x9F"
                 "e");
}

TEST(QVFile, OpenFailuresRaiseTheirCodes) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    // Opening a pipe for reading normally waits for a writer, so a constructor that did a plain
    // open would hang the test here.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string name;
        int32_t mode;
        int32_t code;
    };
    // Modes are given as numbers so that the invalid 0 and 7 fit in the same table; 1 creates, 2
    // reads, 3 reads and writes. The length is judged before the magic: twenty zero bytes give -8,
    // although their magic is wrong as well. The same folder gives -3 when read but -7 when
    // created over.
    const Case cases[] = {
        {"20-byte file", dir.write("short", std::string(20, '\0')), 2, -8},
        {"32 bytes, wrong magic", dir.write("magic", "QVSX" + std::string(28, '\0')), 2, -4},
        {"missing", dir.file("missing"), 2, -3},
        {"missing, read and write", dir.file("missing"), 3, -3},
        {"a folder", dir.file("folder"), 2, -3},
        {"a pipe (never blocks)", dir.file("pipe"), 2, -2},
        {"mode 7", dir.file("mode7"), 7, -1},
        {"mode 0", dir.file("mode0"), 0, -1},
        {"create in a missing folder", dir.file("no/such.qv"), 1, -7},
        {"create over a folder", dir.file("folder"), 1, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QVFileErrorOf([&] { c_qvfile file(c.name, c.mode); }),
                  ExpectedMessage(c.name, c.code));
    }
    // An invalid mode must be refused before the file system is touched, so no file may have
    // appeared.
    EXPECT_FALSE(std::filesystem::exists(dir.file("mode7")));
}

TEST(QVFile, ReadOnlyFileFailsInReadWriteMode) {
    // A file without write permission counts as read-only, as on Windows, also for root.
    TempDir dir;
    const std::string name = dir.write("ro.qv", ContainerFile(0, {}));
    // Root may open such a file for writing, so the refusal cannot rest on the system's open call
    // alone.
    chmod(name.c_str(), 0444);
    EXPECT_EQ(QVFileErrorOf([&] { c_qvfile file(name, c_qvfile::ModeReadWrite); }),
              ExpectedMessage(name, -2));
    c_qvfile reading(name, c_qvfile::ModeRead);
    EXPECT_EQ(reading.Mode, c_qvfile::ModeReading);
    // Creating over it fails without truncating it.
    const std::string before = ReadFileBytes(name);
    EXPECT_EQ(QVFileErrorOf([&] { c_qvfile file(name, c_qvfile::ModeCreate); }),
              ExpectedMessage(name, -7));
    EXPECT_EQ(ReadFileBytes(name), before);
}

TEST(QVFile, DamagedChunkHeadersFailBeforeAnySeek) {
    TempDir dir;
    const std::string header = ContainerFile(0, {}, 1);
    // The size counts the 12-byte chunk header too, so it may run from 12 up to the bytes left
    // from the chunk's start. With four payload bytes, 16 reaches exactly the end and reads, while
    // 17 goes one byte beyond and gives -8.
    const ReadCase cases[] = {
        {"wrong magic", header + Bytes().Raw("CHNX").I32(1).I32(12).data, -5},
        {"size 0 (would read the same chunk forever)",
         header + Bytes().Raw("CHNK").I32(1).I32(0).data, -8},
        {"size 11", header + Bytes().Raw("CHNK").I32(1).I32(11).data, -8},
        {"negative size", header + Bytes().Raw("CHNK").I32(1).I32(-12).data, -8},
        {"size beyond the file", header + Bytes().Raw("CHNK").I32(1).I32(17).Raw("abcd").data, -8},
        {"size up to the end", header + Bytes().Raw("CHNK").I32(1).I32(16).Raw("abcd").data, 0},
        {"empty chunk", header + Bytes().Raw("CHNK").I32(1).I32(12).data, 0},
        {"header cut short", header + Bytes().Raw("CHNK").I32(1).data, -8},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.write("chunk.qv", c.bytes);
        // Opening is outside the checked call because it must succeed: the damage may only show
        // when the chunk's header is read.
        c_qvfile file(name, c_qvfile::ModeRead);
        TChunkHeader chunk;
        ExpectCode(QVFileErrorOf([&] { file.ReadChunkHeader(chunk); }), name, c.code);
    }
}

TEST(QVFile, ValuesBeyondTheEndAreReadErrors) {
    TempDir dir;
    // A length is checked against the bytes that remain before it is used. With three bytes left,
    // 3 reads and 4 gives -8. The last case has only two of the four bytes of the length itself.
    const ReadCase cases[] = {
        {"length -1", Bytes().I32(-1).data, -8},
        {"length 2^31 - 1 (no allocation)", Bytes().I32(0x7FFFFFFF).data, -8},
        {"length one beyond", Bytes().I32(4).Raw("abc").data, -8},
        {"length up to the end", Bytes().I32(3).Raw("abc").data, 0},
        {"length cut short", Bytes().U8(3).U8(0).data, -8},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = dir.write("s.qv", ContainerFile(0, {}) + c.bytes);
        c_qvfile file(name, c_qvfile::ModeRead);
        std::string s;
        ExpectCode(QVFileErrorOf([&] { file.ReadString(s); }), name, c.code);
    }
    // The three bytes lie at 32 to 34, one too few for an integer.
    const std::string name = dir.write("b.qv", ContainerFile(0, {}) + "abc");
    c_qvfile file(name, c_qvfile::ModeRead);
    int32_t v = 0;
    uint8_t b = 0;
    EXPECT_EQ(QVFileErrorOf([&] { file.ReadInteger(v); }), ExpectedMessage(name, -8));
    // The explicit position makes the next read independent of where the failed one stopped. It
    // takes the last byte, so the read after it finds the end.
    file.Seek(34);
    file.ReadByte(b);
    EXPECT_EQ(b, 'c');
    EXPECT_EQ(QVFileErrorOf([&] { file.ReadByte(b); }), ExpectedMessage(name, -8));
}

TEST(QVFile, DirectUseRaisesInOutError) {
    TempDir dir;
    const std::string name = dir.file("raw.qv");
    {
        c_qvfile file(name, c_qvfile::ModeCreate);
        const uint8_t raw[] = {1, 2, 3, 4, 5, 6};
        file.BlockWrite(raw, 4);
        file.BlockWrite(raw + 4, 2);
        EXPECT_EQ(file.FilePos(), 38);
        EXPECT_EQ(file.FileSize(), 38);
        // The raw bytes start at 32, so offset 34 holds the third and fourth of them, 3 and 4. A
        // file in create mode can thus be read back before it is closed.
        file.Seek(34);
        uint8_t back[2] = {};
        file.BlockRead(back, 2);
        EXPECT_EQ(back[0], 3);
        EXPECT_EQ(back[1], 4);
        EXPECT_THROW(file.Seek(-1), EInOutError);
        file.Close();
    }
    c_qvfile file(name, c_qvfile::ModeRead);
    uint8_t buffer[8];
    file.BlockRead(buffer, 6);
    EXPECT_EQ(buffer[5], 6);
    // The container's own type is caught first, so that it cannot pass as an EInOutError should
    // one derive from the other.
    try {
        file.BlockRead(buffer, 1);
        FAIL() << "read beyond the end";
    } catch (const EQVFileError&) {
        FAIL() << "the container's error instead of the run-time library's";
    } catch (const EInOutError&) {
    }
    // The file was opened for reading only, so a raw write must raise.
    EXPECT_THROW(file.BlockWrite(buffer, 1), EInOutError);
}

TEST(QVFile, CloseReportsAFailedWriteAndTheDestructorStaysQuiet) {
    TempDir dir;
    const std::string name = dir.file("full.qv");
    // The header, one empty chunk and the tail come to 32 + 12 + 200 = 244 bytes, far above the
    // limit, while the first 44 fit.
    const testing::FileSizeLimit limit(64);
    const std::string tail(200, 'x');
    {
        c_qvfile file(name, c_qvfile::ModeCreate);
        const int64_t start = file.BeginChunk();
        file.EndChunk(start, 1);
        file.BlockWrite(tail.data(), tail.size()); // buffered: fails when flushed
        // A write error that was held back by buffering comes out here as code -9. The file counts
        // as closed all the same, so a second Close has nothing left to do.
        EXPECT_EQ(QVFileErrorOf([&] { file.Close(); }), ExpectedMessage(name, -9));
        EXPECT_EQ(file.Mode, c_qvfile::ModeNotOpen);
        file.Close(); // closed: nothing more to report
    }
    {
        // Here the destructor has to close the file. It must swallow the failure, as an exception
        // leaving a destructor would normally end the whole test program.
        c_qvfile file(name, c_qvfile::ModeCreate);
        const int64_t start = file.BeginChunk();
        file.EndChunk(start, 1);
        file.BlockWrite(tail.data(), tail.size());
    } // the same failure, unreported
}

} // namespace
} // namespace vistrel
