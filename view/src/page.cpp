/*
 * Builds one HTML page that carries a whole recording and the script to play it. page_html writes
 * the markup and embeds the JSON object made by page_data. page_data works out the scene first,
 * because the outlines and the starting view are measured against it, then appends the parts of
 * the recording to one growing string. Zone outlines go through an OutlineTable, which gathers
 * distinct outlines while shapes and probes are written and is itself written last.
 */
#include "page_assets.h"
#include "scene.h"
#include "sprung/view.h"
#include "text.h"


namespace sprung::view {
namespace {

void append_string(std::string& out, std::string_view text) {
    out += '"';
    // The bytes are read as unsigned: where char is signed, a UTF-8 byte would otherwise be
    // negative, pass the test below 0x20 and index `hex` out of range.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            // Keeps "</script>" and "<!--" inside strings from ending the
            // data block of the page.
            case '<': out += "\\u003c"; break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

// Writes the first `dims` coordinates without brackets, so that callers can join several points
// into one flat array.
void append_point(std::string& out, const Point& p, int dims) {
    for (int i = 0; i < dims; ++i) {
        if (i) out += ',';
        append_number(out, p[i]);
    }
}

// A line as its flat coordinates; a circle as {"circle": [its three points]}.
void append_curves(std::string& out, const std::vector<Curve>& curves, int dims) {
    out += '[';
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i) out += ',';
        out += curves[i].round ? "{\"circle\":[" : "[";
        // In 2D a line through (0,0) and (1,2) comes out as [0,0,1,2]; a reader needs the page's
        // "dims" to split it again.
        for (std::size_t j = 0; j < curves[i].points.size(); ++j) {
            if (j) out += ',';
            append_point(out, curves[i].points[j], dims);
        }
        out += curves[i].round ? "]}" : "]";
    }
    out += ']';
}

// The outlines drawn on the page, each once, and for every shape or probe
// the frames at which its outline changes.
class OutlineTable {
public:
    OutlineTable(const Scene& scene, int dims) : scene_(scene), dims_(dims) {}

    // "changes": [[frame, outline], ...] of zone `zone` in `regions_of`.
    template <class RegionsOf>
    void append_changes(std::string& out, const Recording& recording, std::size_t zone, RegionsOf regions_of) {
        out += "\"changes\":[";
        // Points into the recording's own frames, so `regions_of` must return a reference to the
        // frame's list and not a copy. It is null before the first frame, which is therefore
        // written even when it holds no region.
        const std::optional<Region>* previous = nullptr;
        bool first = true;
        for (std::size_t f = 0; f < recording.frames.size(); ++f) {
            const std::optional<Region>& region = regions_of(recording.frames[f])[zone];
            // An unchanged region is skipped before its outline is built. In a fresh table,
            // regions A, A, B, none over frames 0 to 3 give [0,0],[2,1],[3,-1], if A and B differ
            // in outline.
            if (previous && *previous == region) continue;
            previous = &region;
            if (!first) out += ',';
            first = false;
            out += '[' + std::to_string(f) + ',' + std::to_string(index_of(region)) + ']';
        }
        out += ']';
    }

    // Call this after the last append_changes: that is what fills the table, and the indices
    // written there are positions in this array.
    void append_outlines(std::string& out) const {
        out += '[';
        for (std::size_t i = 0; i < outlines_.size(); ++i) {
            if (i) out += ',';
            out += "{\"areas\":";
            append_curves(out, outlines_[i].areas, dims_);
            out += ",\"edges\":";
            append_curves(out, outlines_[i].edges, dims_);
            out += '}';
        }
        out += ']';
    }

private:
    // Gives the place of the region's outline in the table, adding it when no equal one is there;
    // -1 stands for no region. Entries are only appended, so an index already written to the page
    // stays valid.
    long index_of(const std::optional<Region>& region) {
        if (!region) return -1;
        Outline shape = outline(*region, scene_);
        for (std::size_t i = 0; i < outlines_.size(); ++i)
            if (outlines_[i] == shape) return static_cast<long>(i);
        outlines_.push_back(std::move(shape));
        return static_cast<long>(outlines_.size() - 1);
    }

    // Held by reference, so the scene must outlive the table.
    const Scene& scene_;
    int dims_;
    std::vector<Outline> outlines_;
};

// Leaves the object open after a comma: the caller has to add at least one more field and the
// closing brace.
void append_zone_head(std::string& out, const Zone& zone) {
    out += "{\"id\":";
    append_string(out, zone.id);
    out += ",\"class\":";
    append_string(out, zone.class_name);
    out += ',';
}

std::string page_data(const Recording& recording) {
    const Scene scene = scene_of(recording);
    const int dims = scene.dimensions;
    std::string out = "{\"dims\":" + std::to_string(dims);
    out += ",\"colours\":{\"background\":\"" + std::string(colour::background) + "\",\"mass\":\"" +
           colour::mass + "\",\"link\":\"" + colour::link + "\",\"shape\":\"" + colour::shape +
           "\",\"probe\":\"" + colour::probe + "\",\"axis\":\"" + colour::axis + "\",\"compressed\":\"" +
           colour::compressed + "\",\"stretched\":\"" + colour::stretched + "\"}";
    out += ",\"fullStrain\":" + std::to_string(full_strain);
    out += ",\"view\":{\"yaw\":" + std::to_string(default_yaw) + ",\"pitch\":" + std::to_string(default_pitch) +
           ",\"radius\":";
    // In 3D the radius is measured as seen from the default angles; otherwise the scene's own
    // radius is used.
    append_number(out, static_cast<float>(dims == 3 ? view_radius(recording, scene) : scene.radius));
    out += '}';
    out += ",\"scene\":{\"min\":[";
    append_point(out, scene.min, 3);
    out += "],\"max\":[";
    append_point(out, scene.max, 3);
    out += "],\"centre\":[";
    append_point(out, scene.centre, 3);
    out += "],\"radius\":";
    append_number(out, static_cast<float>(scene.radius));
    out += "},\"masses\":[";
    for (std::size_t i = 0; i < recording.masses.size(); ++i) {
        if (i) out += ',';
        append_zone_head(out, {recording.masses[i].id, recording.masses[i].class_name});
        out += "\"dimensions\":" + std::to_string(recording.masses[i].dimensions) + '}';
    }
    out += "],\"links\":[";
    for (std::size_t i = 0; i < recording.links.size(); ++i) {
        if (i) out += ',';
        // The two ends are positions in the masses array above.
        out += '[' + std::to_string(recording.links[i].first) + ',' + std::to_string(recording.links[i].second) + ',';
        append_number(out, recording.links[i].rest_length);
        out += ']';
    }
    out += "],\"steps\":[";
    for (std::size_t f = 0; f < recording.frames.size(); ++f) {
        if (f) out += ',';
        out += std::to_string(recording.frames[f].step);
    }
    out += "],\"times\":[";
    for (std::size_t f = 0; f < recording.frames.size(); ++f) {
        if (f) out += ',';
        append_number(out, static_cast<float>(recording.frames[f].time));
    }
    out += "],\"positions\":[";
    for (std::size_t f = 0; f < recording.frames.size(); ++f) {
        if (f) out += ',';
        out += '[';
        const auto& positions = recording.frames[f].positions;
        // One flat array per frame: in 2D, mass m is at places 2m and 2m+1.
        for (std::size_t m = 0; m < positions.size(); ++m) {
            if (m) out += ',';
            append_point(out, positions[m], dims);
        }
        out += ']';
    }
    // One table serves shapes and probes, so a shape and a probe with equal outlines share an
    // entry.
    OutlineTable table(scene, dims);
    out += "],\"shapes\":[";
    for (std::size_t i = 0; i < recording.shapes.size(); ++i) {
        if (i) out += ',';
        append_zone_head(out, recording.shapes[i]);
        table.append_changes(out, recording, i, [](const Frame& f) -> auto& { return f.shapes; });
        out += '}';
    }
    out += "],\"probes\":[";
    for (std::size_t i = 0; i < recording.probes.size(); ++i) {
        if (i) out += ',';
        append_zone_head(out, recording.probes[i]);
        table.append_changes(out, recording, i, [](const Frame& f) -> auto& { return f.probes; });
        out += ",\"lit\":\"";
        // One character per frame, in the same order as the steps, times and positions.
        for (const Frame& frame : recording.frames) out += frame.lit[i] ? '1' : '0';
        out += "\"}";
    }
    out += "],\"outlines\":";
    table.append_outlines(out);
    out += '}';
    return out;
}

}  // namespace

std::string page_html(const Recording& recording, std::string_view title) {
    const std::string name = escape_markup(title);
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        // The page fetches nothing: everything it shows is in it.
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "script-src 'unsafe-inline'; style-src 'unsafe-inline'\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += name + "</title>\n<style>\n";
    out += player_style;
    out += "</style>\n</head>\n<body>\n<h1>" + name +
           "</h1>\n<div id=\"stage\"><canvas id=\"view\"></canvas><div id=\"legend\"></div></div>\n<div id=\"bar\">\n"
           "<button id=\"play\" title=\"Play or pause (space)\">&#9654;</button>\n"
           "<button id=\"back\" title=\"One frame back (left arrow)\">&#9665;</button>\n"
           "<button id=\"forward\" title=\"One frame on (right arrow)\">&#9655;</button>\n"
           "<input id=\"scrub\" type=\"range\" min=\"0\" max=\"0\" value=\"0\" title=\"Frame\">\n"
           "<select id=\"speed\" title=\"Speed\"><option value=\"0.25\">0.25&times;</option>"
           "<option value=\"0.5\">0.5&times;</option><option value=\"1\" selected>1&times;</option>"
           "<option value=\"2\">2&times;</option><option value=\"4\">4&times;</option>"
           "<option value=\"8\">8&times;</option><option value=\"16\">16&times;</option></select>\n"
           "<button id=\"fit\" title=\"Fit the network in the view\">Fit</button>\n"
           "<span id=\"where\"></span>\n</div>\n"
           "<script type=\"application/json\" id=\"sprung-data\">";
    // The data element comes before the player script, so it is already in the document when that
    // script runs.
    out += page_data(recording);
    out += "</script>\n<script>\n";
    out += player_script;
    out += "</script>\n</body>\n</html>\n";
    return out;
}

}  // namespace sprung::view
