/*
 * Turns script text into a list of ScriptCommand values without running anything, so car indices
 * and object names are not checked against a game. ParseScript cuts the text into lines, drops
 * comments, splits the rest into words and lets the first word choose a branch. A branch checks
 * the number of arguments before it reads them, and the number parsers answer with a bool so that
 * the branch can word the fault itself. A fault leaves by exception, so no partial list is
 * returned.
 */
#include "app/harness/script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace velmora::harness {

// Puts the place in front of the message, as in "a.txt:3: unknown command 'jump'", and keeps the
// line number separately for line().
ScriptError::ScriptError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

namespace {

// Splits at whitespace of each kind, so tabs, repeated spaces and the carriage return of a Windows
// line ending disappear.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A word of the script as a fault quotes it: in quotes, control bytes escaped
// so that they cannot rewrite the terminal, long words cut.
std::string Quote(const std::string& word) {
    constexpr size_t kMaxQuoted = 60;
    std::string out = "'";
    // The limit counts bytes of the word, not of the output, so an escaped word can come out
    // longer than 60.
    for (size_t i = 0; i < word.size() && i < kMaxQuoted; ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control bytes
        // without this cast, breaking UTF-8 text.
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte < 0x20 || byte == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            // The two halves of the byte each pick a hex digit: 0x1b gives '1' and 'b', written as
            // \x1b.
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += word[i];
        }
    }
    if (word.size() > kMaxQuoted)
        out += "...";
    return out + "'";
}

// std::stof stops at the first character it cannot use, so the used count has to cover the whole
// word: "1.5s" yields 1.5 from 3 of 4 characters and is refused. It also reads "inf" and "nan",
// which isfinite turns away. After false, value may already have been overwritten.
bool ParseFloat(const std::string& text, float& value) {
    try {
        size_t used = 0;
        value = std::stof(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

// Follows the same whole-word rule, so "2.5" fails after its first character. A number too large
// for int makes std::stoi throw and ends as false too.
bool ParseInt(const std::string& text, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text, const std::string& file) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    size_t start = 0;
    // The bound includes text.size(), so empty text and the end of text after a final newline are
    // read as one more blank line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so reported numbers match those in
        // an editor.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string> w = Words(line);
        if (w.empty())
            continue;

        // Does not return: it throws. The branches depend on that, since they read w[1] and w[2]
        // right after expectArgs.
        auto fail = [&](const std::string& message) { throw ScriptError(file, lineNumber, message); };
        auto expectArgs = [&](size_t count, const char* usage) {
            // The command word is in w too, hence the one added to count.
            if (w.size() != count + 1)
                fail(Quote(w[0]) + " takes " + usage);
        };
        ScriptCommand c;
        c.line = lineNumber;
        const std::string& op = w[0];
        if (op == "wait") {
            expectArgs(1, "one argument: seconds");
            c.kind = ScriptCommand::Kind::Wait;
            // The parse comes first, so the range is tested on a finite number. Both ends, 0 and
            // kMaxWaitSeconds, are accepted.
            if (!ParseFloat(w[1], c.seconds) || c.seconds < 0 || c.seconds > kMaxWaitSeconds)
                fail("'wait' needs a number of seconds from 0 to " + std::to_string(int(kMaxWaitSeconds)) +
                     ", got " + Quote(w[1]));
        } else if (op == "swipe") {
            expectArgs(2, "two arguments: car index and direction");
            c.kind = ScriptCommand::Kind::Swipe;
            if (!ParseInt(w[1], c.car) || c.car < 0)
                fail("'swipe' needs a car index of 0 or more, got " + Quote(w[1]));
            const std::string& d = w[2];
            if (d == "left")
                c.direction = {-1, 0};
            else if (d == "right")
                c.direction = {1, 0};
            else if (d == "up")
                c.direction = {0, 1};
            else if (d == "down")
                c.direction = {0, -1};
            else
                fail("'swipe' direction must be left, right, up or down, got " + Quote(d));
        } else if (op == "press" || op == "drag" || op == "release") {
            expectArgs(2, "two arguments: x and y in screen pixels");
            c.kind = op == "press"
                         ? ScriptCommand::Kind::Press
                         : (op == "drag" ? ScriptCommand::Kind::Drag : ScriptCommand::Kind::Release);
            if (!ParseFloat(w[1], c.point.x) || !ParseFloat(w[2], c.point.y))
                fail(Quote(op) + " needs two numbers, got " + Quote(w[1] + " " + w[2]));
        } else if (op == "click") {
            expectArgs(1, "one argument: the button's object name");
            c.kind = ScriptCommand::Kind::Click;
            // An object name has to be a single word; one with a space in it would count as two
            // arguments and be refused.
            c.name = w[1];
        } else if (op == "ad" || op == "network" || op == "app" || op == "consent") {
            static const std::vector<std::string> kAd{"watch", "close", "click"}, kNetwork{"on", "off"},
                kApp{"background", "foreground"}, kConsent{"accept", "refuse"};
            // One list serves the usage text, the check and the fault message, so a new word needs
            // adding in one place only. For "ad" the choices read "watch|close|click".
            const std::vector<std::string>& words =
                op == "ad" ? kAd : (op == "network" ? kNetwork : (op == "app" ? kApp : kConsent));
            std::string choices;
            for (const std::string& word : words)
                choices += (choices.empty() ? "" : "|") + word;
            // The joined string is a temporary that lives until the call ends, long enough for
            // expectArgs to use its pointer.
            expectArgs(1, ("one argument: " + choices).c_str());
            c.kind = op == "ad"        ? ScriptCommand::Kind::Ad
                     : op == "network" ? ScriptCommand::Kind::Network
                     : op == "app"     ? ScriptCommand::Kind::App
                                       : ScriptCommand::Kind::Consent;
            if (std::find(words.begin(), words.end(), w[1]) == words.end())
                fail("'" + op + "' takes " + choices + ", got '" + w[1] + "'");
            c.name = w[1];
        } else if (op == "slider") {
            expectArgs(2, "two arguments: the slider's object name and a value");
            c.kind = ScriptCommand::Kind::Slider;
            c.name = w[1];
            if (!ParseFloat(w[2], c.value))
                fail("'slider' needs a number for the value, got '" + w[2] + "'");
        } else if (op == "state") {
            expectArgs(0, "no arguments");
            c.kind = ScriptCommand::Kind::State;
        } else {
            fail("unknown command " + Quote(op));
        }
        commands.push_back(c);
        if (end == text.size())
            break;
    }
    return commands;
}

}  // namespace velmora::harness
