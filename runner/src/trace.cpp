/*
 * Formats one message sent by a box as a JSON object, appended to a string the caller owns. The
 * fixed keys are written as literals, and the values go through helpers that keep the JSON valid.
 * Nothing is cleared first, and no newline is added after the object.
 */
#include "sprung/runner.h"

#include <charconv>
#include <cmath>

namespace sprung {
namespace {

template <class Number>
void append_number(std::string& out, Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        // JSON has no way to write infinity or NaN, and to_chars would give "inf" or "nan".
        if (!std::isfinite(value)) {
            out += "null";
            return;
        }
    }
    // Room for the longest shortest-form double (24 characters) or any 64-bit integer (20).
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

void append_string(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xf];
                out += hex[c & 0xf];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void append_atom(std::string& out, const t_atom& atom) {
    switch (atom.a_type) {
    case A_FLOAT: append_number(out, atom.a_w.w_float); break;
    case A_LONG: append_number(out, atom.a_w.w_long); break;
    case A_SYM: append_string(out, atom_getsym(&atom)->s_name); break;
    default: out += "null";
    }
}

}  // namespace

// Step and time are read from the runner as it stands, not from the send, so call this before the
// runner moves on.
void append_trace_line(std::string& out, const Runner& runner, const BoxSend& send) {
    const PatchBox& box = runner.boxes()[send.box];
    out += "{\"step\":";
    append_number(out, runner.step_number());
    out += ",\"time\":";
    append_number(out, runner.time());
    out += ",\"box\":";
    append_string(out, box.id());
    out += ",\"class\":";
    append_string(out, box.class_name());
    out += ",\"outlet\":";
    append_number(out, send.outlet);
    out += ",\"msg\":";
    append_string(out, send.message->s_name);
    out += ",\"atoms\":[";
    switch (send.kind) {
    case SendEvent::Kind::bang: break;
    // As a float, 0.1 prints as 0.1; as a double it would print as 0.10000000149011612.
    case SendEvent::Kind::float_number: append_number(out, static_cast<float>(send.number)); break;
    case SendEvent::Kind::int_number: append_number(out, static_cast<long>(send.number)); break;
    case SendEvent::Kind::anything:
        for (std::size_t i = 0; i < send.atoms.size(); ++i) {
            if (i) out += ',';
            append_atom(out, send.atoms[i]);
        }
        break;
    }
    out += "]}";
}

}  // namespace sprung
