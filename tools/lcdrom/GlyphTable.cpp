/*
 * Reads a text table of drawn characters and builds a ROM image in which each dot is 1 for lit or
 * 0 for unlit. buildRom uses a fresh TableReader, which goes through the table line by line: a
 * "code N" line opens a glyph and the dot rows after it fill that glyph in order. The first error
 * stops the reading, and the result then carries a message and a line number with an empty ROM.
 */
#include "GlyphTable.h"

#include <charconv>

namespace lcdrom {

namespace {

    std::string_view trimmed(std::string_view text)
    {
        const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }

    bool isDotRow(std::string_view line)
    {
        if (line.size() != glyphWidth)
            return false;
        for (char c : line) {
            if (c != '#' && c != '.')
                return false;
        }
        return true;
    }

    class TableReader
    {
    public:
        RomBuild read(std::string_view table)
        {
            // Codes that the table does not draw keep these zeros and so stay blank.
            m_build.rom.assign(romSize, 0);
            while (!table.empty() && m_build.error.empty()) {
                const size_t end = table.find('\n');
                readLine(trimmed(table.substr(0, end)));
                // A last line without a newline leaves end at npos; the table then becomes empty
                // and the loop ends.
                table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
            }
            // A header checks the glyph before it, but no header follows the last glyph, so that
            // one is checked here.
            if (m_build.error.empty())
                checkGlyphComplete();
            if (!m_build.error.empty())
                m_build.rom.clear();
            return m_build;
        }

    private:
        void readLine(std::string_view line)
        {
            // Blank and comment lines count too, so that reported numbers match the table's own
            // lines.
            ++m_lineNumber;
            if (line.empty() || line.front() == ';')
                return;
            if (line.starts_with("code"))
                readHeader(line);
            else
                readRow(line);
        }

        void readHeader(std::string_view line)
        {
            if (!checkGlyphComplete())
                return;
            const std::string_view rest = trimmed(line.substr(4));
            int code = -1;
            const auto [end, status]
                = std::from_chars(rest.data(), rest.data() + rest.size(), code);
            // from_chars stops at the first character that is not a digit, so "12x" would pass as
            // 12 without this test. Text after a blank is ignored: "code 65 A" gives 65.
            const bool numberEnds = end == rest.data() + rest.size() || *end == ' ' || *end == '\t';
            // A leading minus is refused here, so "-5" gets this message and not the range one
            // below.
            if (status != std::errc() || !numberEnds || rest.empty() || rest.front() == '-')
                return fail("a header must read \"code N\" with N from 0 to 128");
            if (code < 0 || code >= codeCount)
                return fail("code " + std::to_string(code) + " lies outside 0 to 128");
            if (m_seen[code])
                return fail("code " + std::to_string(code) + " is drawn twice");
            m_seen[code] = true;
            m_code = code;
            m_rowsRead = 0;
            m_headerLine = m_lineNumber;
        }

        void readRow(std::string_view line)
        {
            // m_code stays -1 until the first header, which catches rows before any glyph; a ninth
            // row is caught by the row count.
            if (m_code < 0 || m_rowsRead == glyphHeight)
                return fail("a dot row stands outside a glyph (or a glyph has more than 8 rows)");
            if (!isDotRow(line))
                return fail("a dot row must be 5 characters, each '#' (lit) or '.' (unlit)");
            for (int column = 0; column < glyphWidth; ++column)
                m_build.rom[romOffset(m_code, column, m_rowsRead)] = line[column] == '#' ? 1 : 0;
            ++m_rowsRead;
        }

        // A glyph with fewer rows than the panel draws is a slip in the table, never meant blank.
        bool checkGlyphComplete()
        {
            if (m_code >= 0 && m_rowsRead != glyphHeight) {
                // The error should point at the header of the short glyph, not at the later line
                // that revealed it. Reading stops after this, so the running count is no longer
                // needed.
                m_lineNumber = m_headerLine;
                fail("code " + std::to_string(m_code) + " has " + std::to_string(m_rowsRead)
                    + " dot rows, needs 8");
                return false;
            }
            return true;
        }

        // A non-empty message is what ends the loop in read. Callers return straight after it,
        // since a second call would overwrite the first error.
        void fail(const std::string &message)
        {
            m_build.error = message;
            m_build.errorLine = m_lineNumber;
        }

        RomBuild m_build;
        bool m_seen[codeCount] = {};
        int m_code = -1;
        int m_rowsRead = 0;
        int m_lineNumber = 0;
        int m_headerLine = 0;
    };

} // namespace

RomBuild buildRom(std::string_view table)
{
    return TableReader().read(table);
}

} // namespace lcdrom
