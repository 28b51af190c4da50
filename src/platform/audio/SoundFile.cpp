/*
 * Turns the JSON text of a sound file into sound recipes and pieces of music. `ReadSoundFile`
 * parses the text and hands each entry to `ReadRecipe` or `ReadMusic`, which call smaller readers
 * for curves, envelopes, layers, effects and notes. They walk the JSON through `Node`, which
 * carries the key path along, so a fault at any depth is thrown with its full location. Readers
 * check the allowed keys, then overwrite defaults with what is written. `ReadMusic` depends on its
 * order: instruments, tracks, sections, and then the arrangement, which places the parts in time.
 */
#include "platform/audio/SoundFile.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace engine
{
namespace
{
using Json = nlohmann::ordered_json;

/// A JSON value with the path that leads to it, for messages that point at the fault.
class Node
{
public:
    Node(const Json& json, std::string path, const std::string& file)
        : m_Json(json), m_Path(std::move(path)), m_File(file)
    {
    }

    [[noreturn]] void Fail(std::string_view what) const
    {
        throw FormatError(fmt::format("{}: {}: {}", m_File, m_Path, what));
    }
    const Json& Value() const { return m_Json; }
    const std::string& Path() const { return m_Path; }
    const std::string& File() const { return m_File; }

    // False for a value that is not an object, so optional lookups on it yield their fallbacks. A
    // caller that needs an object has to check that itself, usually through `Only`.
    bool Has(std::string_view key) const { return m_Json.is_object() && m_Json.contains(key); }
    Node Child(std::string_view key) const
    {
        // Tested before `at`, which would otherwise throw the library's own exception, without
        // file or path.
        if (!Has(key))
            Fail(fmt::format("'{}' is missing", key));
        return Node(m_Json.at(std::string(key)), m_Path + "." + std::string(key), m_File);
    }
    // The index is not checked for a message here; callers compare the array's size first.
    Node Item(std::size_t i) const { return Node(m_Json.at(i), fmt::format("{}[{}]", m_Path, i), m_File); }

    /// Each child of an object, in file order.
    template <typename F>
    void ForEachMember(F&& f) const
    {
        if (!m_Json.is_object())
            Fail("expected an object");
        // The root has an empty path, so its members are named "click" and not ".click"; deeper
        // ones become "click.layers[0].source".
        for (auto it = m_Json.begin(); it != m_Json.end(); ++it)
            f(it.key(), Node(it.value(), m_Path.empty() ? it.key() : m_Path + "." + it.key(), m_File));
    }
    template <typename F>
    void ForEachItem(F&& f) const
    {
        if (!m_Json.is_array())
            Fail("expected an array");
        for (std::size_t i = 0; i < m_Json.size(); ++i)
            f(Item(i));
    }

    /// Fails on the first key that is not in `allowed`, so that a misspelt key is not ignored.
    void Only(std::initializer_list<std::string_view> allowed) const
    {
        if (!m_Json.is_object())
            Fail("expected an object");
        for (auto it = m_Json.begin(); it != m_Json.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                Node(it.value(), m_Path + "." + it.key(), m_File).Fail("unknown key");
    }

    float AsNumber(float min, float max) const
    {
        if (!m_Json.is_number())
            Fail("expected a number");
        // Read as a double, so that the message shows the number much as it was written and not
        // its float rounding.
        auto v = m_Json.get<double>();
        // The negated form also refuses a NaN, for which both comparisons are false.
        if (!(v >= min && v <= max))
            Fail(fmt::format("{} is outside {}..{}", v, min, max));
        return static_cast<float>(v);
    }
    float Number(std::string_view key, float fallback, float min, float max) const
    {
        // The range applies to a written value; the fallback is returned unchecked.
        return Has(key) ? Child(key).AsNumber(min, max) : fallback;
    }
    int Int(std::string_view key, int fallback, int min, int max) const
    {
        if (!Has(key))
            return fallback;
        Node n = Child(key);
        // The parser stores 4.0 as a floating-point number, so it is refused here, while 4 passes.
        if (!n.m_Json.is_number_integer())
            n.Fail("expected a whole number");
        // Read wider than an int, so that 3000000000 fails the range check instead of wrapping
        // into it.
        auto v = n.m_Json.get<long long>();
        if (v < min || v > max)
            n.Fail(fmt::format("{} is outside {}..{}", v, min, max));
        return static_cast<int>(v);
    }
    bool Bool(std::string_view key, bool fallback) const
    {
        if (!Has(key))
            return fallback;
        Node n = Child(key);
        if (!n.m_Json.is_boolean())
            n.Fail("expected true or false");
        return n.m_Json.get<bool>();
    }
    std::string AsString() const
    {
        if (!m_Json.is_string())
            Fail("expected a string");
        return m_Json.get<std::string>();
    }
    std::string String(std::string_view key, std::string fallback) const
    {
        return Has(key) ? Child(key).AsString() : std::move(fallback);
    }

private:
    // The JSON value and the file name are referenced, not copied, so both must outlive the node
    // and its children. The path is owned, because each child builds its own.
    const Json& m_Json;
    std::string m_Path;
    const std::string& m_File;
};

// Upper bound for the times within a curve, in seconds.
constexpr float kBig = 1e6f;

/// A number, or {"from", "to", "seconds", "shape"}, or {"points": [[t, v], ...], "shape"}.
Curve ReadCurve(const Node& n, float min, float max)
{
    // A plain number becomes a constant curve, held to the same range as the values of a full one.
    if (n.Value().is_number())
        return Curve(n.AsNumber(min, max));
    if (!n.Value().is_object())
        n.Fail("expected a number or a curve ({\"from\", \"to\", \"seconds\"} or {\"points\"})");
    n.Only({"from", "to", "seconds", "points", "shape"});
    std::string shapeName = n.String("shape", "exp");
    // The fallback "exp" passes this test, so the key is sure to exist when `Child` is asked for
    // it.
    if (shapeName != "exp" && shapeName != "linear")
        n.Child("shape").Fail(fmt::format("unknown shape '{}' (exp, linear)", shapeName));
    auto shape = shapeName == "exp" ? Curve::Shape::Exponential : Curve::Shape::Linear;
    if (n.Has("points"))
    {
        std::vector<std::pair<float, float>> points;
        n.Child("points").ForEachItem(
            [&](const Node& p)
            {
                if (!p.Value().is_array() || p.Value().size() != 2)
                    p.Fail("expected [seconds, value]");
                // `min` and `max` bound the value alone; the time has its own range, from 0 to
                // `kBig`.
                points.push_back({p.Item(0).AsNumber(0, kBig), p.Item(1).AsNumber(min, max)});
            });
        if (points.empty())
            n.Child("points").Fail("no points");
        return Curve(std::move(points), shape);
    }
    // `Child` fails on a missing key, so a ramp needs all three of these; none has a fallback.
    return Curve::Ramp(n.Child("from").AsNumber(min, max), n.Child("to").AsNumber(min, max),
                       n.Child("seconds").AsNumber(0, kBig), shape);
}

Envelope ReadEnvelope(const Node& n)
{
    n.Only({"attack", "hold", "decay", "sustain", "release", "curve"});
    // The defaults of `Envelope` serve as the fallbacks, so a key that is left out keeps the value
    // the struct starts with.
    Envelope e;
    e.attack = n.Number("attack", e.attack, 0, 60);
    e.hold = n.Number("hold", e.hold, 0, 600);
    e.decay = n.Number("decay", e.decay, 0, 60);
    e.sustain = n.Number("sustain", e.sustain, 0, 1);
    e.release = n.Number("release", e.release, 0, 60);
    e.curve = n.Number("curve", e.curve, 0, 30);
    return e;
}

// Effect names as written in sound files. `ReadEffect` searches this table, so a new filter that
// takes the same keys needs just an entry here.
const std::pair<std::string_view, Biquad::Type> kFilters[] = {
    {"lowpass", Biquad::Type::LowPass},    {"highpass", Biquad::Type::HighPass},
    {"bandpass", Biquad::Type::BandPass},  {"notch", Biquad::Type::Notch},
    {"peak", Biquad::Type::Peak},          {"lowshelf", Biquad::Type::LowShelf},
    {"highshelf", Biquad::Type::HighShelf}};
// The same kind of table for the shaping effects, which share 'drive' and 'mix'.
const std::pair<std::string_view, Waveshaper::Kind> kShapes[] = {{"softclip", Waveshaper::Kind::SoftClip},
                                                                 {"hardclip", Waveshaper::Kind::HardClip},
                                                                 {"fold", Waveshaper::Kind::Fold},
                                                                 {"crush", Waveshaper::Kind::Crush}};

// Serves both the reverb effect (`allowType`) and the shared reverb of a piece. The latter has no
// effect type and no dry level.
Reverb ReadReverb(const Node& n, bool allowType)
{
    if (allowType)
        n.Only({"type", "decay", "damp", "predelay", "size", "wet", "dry"});
    else
        n.Only({"decay", "damp", "predelay", "size", "wet"});
    Reverb r;
    r.decay = n.Number("decay", r.decay, 0.05f, 30);
    r.damp = n.Number("damp", r.damp, 0, 0.95f);
    r.predelay = n.Number("predelay", r.predelay, 0, 1);
    r.size = n.Number("size", r.size, 0.2f, 3);
    r.wet = n.Number("wet", r.wet, 0, 4);
    // Without `allowType`, 'dry' was refused above, so the default stays.
    r.dry = n.Number("dry", r.dry, 0, 4);
    return r;
}

EffectStep ReadEffect(const Node& n)
{
    // The type comes first because it decides which keys are allowed; each branch has its own
    // list.
    std::string type = n.Child("type").AsString();
    EffectStep step;
    for (auto& [name, filter] : kFilters)
        if (type == name)
        {
            n.Only({"type", "freq", "ratio", "q", "gain", "stages"});
            step.kind = EffectStep::Kind::Filter;
            step.filter = filter;
            // The two are equal when both keys are present or both are absent, so exactly one must
            // be written.
            if (n.Has("freq") == n.Has("ratio"))
                n.Fail("a filter needs either 'freq' (Hz) or 'ratio' (of the note)");
            step.frequencyIsRatio = n.Has("ratio");
            // The unit decides the range: {"ratio": 2} gives a constant curve of 2 with
            // `frequencyIsRatio` set, while {"freq": 2} fails, being below 10 Hz.
            step.frequency = step.frequencyIsRatio ? ReadCurve(n.Child("ratio"), 0.01f, 1000)
                                                   : ReadCurve(n.Child("freq"), 10, 30000);
            step.q = n.Number("q", 0.707f, 0.05f, 50);
            step.gainDb = n.Number("gain", 0, -48, 48);
            step.stages = n.Int("stages", 1, 1, 4);
            return step;
        }
    for (auto& [name, shape] : kShapes)
        if (type == name)
        {
            n.Only({"type", "drive", "mix"});
            step.kind = EffectStep::Kind::Shape;
            step.shaper.kind = shape;
            step.shaper.drive = n.Number("drive", 1, 0.01f, 1000);
            step.shaper.mix = n.Number("mix", 1, 0, 1);
            return step;
        }
    if (type == "delay")
    {
        n.Only({"type", "seconds", "feedback", "wet", "damp", "pingpong"});
        step.kind = EffectStep::Kind::Echo;
        step.echo.seconds = n.Number("seconds", step.echo.seconds, 0.001f, 5);
        step.echo.feedback = n.Number("feedback", step.echo.feedback, 0, 0.95f);
        step.echo.wet = n.Number("wet", step.echo.wet, 0, 2);
        step.echo.damp = n.Number("damp", step.echo.damp, 0, 0.99f);
        step.echo.pingPong = n.Bool("pingpong", false);
        return step;
    }
    if (type == "reverb")
    {
        step.kind = EffectStep::Kind::Reverb;
        // `ReadReverb` checks the keys itself, so there is no `Only` in this branch.
        step.reverb = ReadReverb(n, true);
        return step;
    }
    if (type == "gain")
    {
        n.Only({"type", "gain"});
        step.kind = EffectStep::Kind::Gain;
        // Required here, since an absent key makes `Child` fail; for a filter the same field falls
        // back to 0.
        step.gainDb = n.Child("gain").AsNumber(-96, 48);
        return step;
    }
    // `Fail` does not return, so the function needs no return value after it.
    n.Child("type").Fail(fmt::format("unknown effect '{}'", type));
}

std::vector<EffectStep> ReadEffects(const Node& parent, std::string_view key)
{
    // The chain keeps file order. An absent key gives an empty chain, the same as an empty array.
    std::vector<EffectStep> chain;
    if (parent.Has(key))
        parent.Child(key).ForEachItem([&](const Node& e) { chain.push_back(ReadEffect(e)); });
    return chain;
}

// Sources that have a pitch. "noise" is not among them, because `ReadLayer` handles it before it
// searches here.
const std::pair<std::string_view, Waveform> kWaves[] = {
    {"sine", Waveform::Sine},         {"square", Waveform::Square}, {"saw", Waveform::Saw},
    {"triangle", Waveform::Triangle}, {"pulse", Waveform::Pulse},   {"fm", Waveform::Fm}};

SoundLayer ReadLayer(const Node& n)
{
    // The source decides the rest: noise takes a colour and no pitch keys, a tone takes pitch and
    // waveform keys. What both share is read after the branch.
    SoundLayer layer;
    Node sourceNode = n.Child("source");
    std::string source = sourceNode.AsString();
    if (source == "noise")
    {
        // Checked per source, so 'freq' on a noise layer is reported as an unknown key.
        n.Only({"source", "color", "envelope", "seconds", "offset", "gain", "pan", "effects"});
        layer.noise = true;
        std::string color = n.String("color", "white");
        if (color == "white")
            layer.color = NoiseColor::White;
        else if (color == "pink")
            layer.color = NoiseColor::Pink;
        else if (color == "brown")
            layer.color = NoiseColor::Brown;
        else
            n.Child("color").Fail(fmt::format("unknown colour '{}' (white, pink, brown)", color));
    }
    else
    {
        auto wave =
            std::find_if(std::begin(kWaves), std::end(kWaves), [&](auto& w) { return w.first == source; });
        // Checked before the keys, so that a misspelt source is reported as such and not through a
        // key that does not suit it.
        if (wave == std::end(kWaves))
            sourceNode.Fail(
                fmt::format("unknown source '{}' (sine, square, saw, triangle, pulse, fm, noise)", source));
        n.Only({"source", "freq", "ratio", "width", "unison", "detune", "vibrato", "fm", "envelope",
                "seconds", "offset", "gain", "pan", "effects"});
        layer.tone.wave = wave->second;
        if (n.Has("freq") && n.Has("ratio"))
            n.Fail("a tone takes 'freq' (Hz) or 'ratio' (of the note), not both");
        // With neither key the layer follows the note: the pitch counts as a ratio and the curve
        // is a constant 1. With 'freq' 220 the flag is false and the curve holds 220 Hz.
        layer.pitchIsRatio = !n.Has("freq");
        layer.tone.frequency = n.Has("freq")    ? ReadCurve(n.Child("freq"), 1, 30000)
                               : n.Has("ratio") ? ReadCurve(n.Child("ratio"), 0.001f, 1000)
                                                : Curve(1.0f);
        layer.tone.pulseWidth = n.Number("width", 0.5f, 0.02f, 0.98f);
        layer.tone.unison = n.Int("unison", 1, 1, 16);
        layer.tone.detuneCents = n.Number("detune", 0, 0, 1200);
        if (n.Has("vibrato"))
        {
            Node v = n.Child("vibrato");
            v.Only({"rate", "depth", "delay"});
            layer.tone.vibratoHz = v.Number("rate", 5, 0, 50);
            layer.tone.vibratoCents = v.Number("depth", 0, 0, 1200);
            layer.tone.vibratoDelay = v.Number("delay", 0, 0, 60);
        }
        if (n.Has("fm"))
        {
            Node fm = n.Child("fm");
            // The settings would have no meaning for another waveform, so they are refused instead
            // of dropped.
            if (layer.tone.wave != Waveform::Fm)
                fm.Fail("only the 'fm' source takes FM settings");
            fm.Only({"ratio", "index", "feedback"});
            layer.tone.fmRatio = fm.Number("ratio", 1, 0.01f, 100);
            // 'index' may be a curve, which `Number` cannot read, so its fallback is spelt out
            // here.
            layer.tone.fmIndex = fm.Has("index") ? ReadCurve(fm.Child("index"), 0, 100) : Curve(1.0f);
            layer.tone.fmFeedback = fm.Number("feedback", 0, 0, 1.5f);
        }
    }
    // Without the key the layer keeps a default `Envelope`.
    if (n.Has("envelope"))
        layer.envelope = ReadEnvelope(n.Child("envelope"));
    layer.seconds = n.Number("seconds", 0, 0, 600);
    layer.offset = n.Number("offset", 0, 0, 600);
    layer.gainDb = n.Number("gain", 0, -96, 24);
    layer.pan = n.Number("pan", 0, -1, 1);
    layer.effects = ReadEffects(n, "effects");
    return layer;
}

float ReadNote(const Node& n)
{
    // A number is a frequency in Hz; anything else must be a note name.
    if (n.Value().is_number())
        return n.AsNumber(1, 30000);
    std::string name = n.AsString();
    float hz = NoteFrequency(name);
    // `NoteFrequency` reports a bad name as 0. A good one needs no range check: names run from
    // Cb0, about 15.4 Hz, to B#9, about 16744 Hz.
    if (hz <= 0)
        n.Fail(fmt::format("'{}' is not a note", name));
    return hz;
}

SoundRecipe ReadRecipe(const Node& n, const std::string& name)
{
    n.Only({"type", "rate", "channels", "seconds", "peak", "note", "gate", "seed", "variation", "layers",
            "effects"});
    SoundRecipe r;
    r.name = name;
    r.rate = n.Int("rate", 48000, 8000, 192000);
    // Narrower than the range above: 22050 passes `Int` and fails here. The default is one of the
    // two rates, so 'rate' exists whenever this fails.
    if (r.rate != 44100 && r.rate != 48000)
        n.Child("rate").Fail("sounds are made at 44100 or 48000 Hz");
    r.channels = n.Int("channels", 1, 1, 2);
    r.seconds = n.Number("seconds", 0, 0, 600);
    r.peakDb = n.Number("peak", -1, -60, -0.1f);
    if (n.Has("note"))
        r.noteHz = ReadNote(n.Child("note"));
    r.gate = n.Number("gate", -1, -1, 600);
    // The range starts at 0, so the cast to unsigned cannot wrap, and 1 << 30 still fits an int.
    r.seed = static_cast<std::uint64_t>(n.Int("seed", 1, 0, 1 << 30));
    if (n.Has("variation"))
    {
        Node v = n.Child("variation");
        v.Only({"pitch", "gain"});
        // Reads a [low, high] pair into two fields. An absent key leaves both at their defaults.
        auto range = [&](std::string_view key, float& lo, float& hi, float min, float max)
        {
            if (!v.Has(key))
                return;
            Node r2 = v.Child(key);
            if (!r2.Value().is_array() || r2.Value().size() != 2)
                r2.Fail("expected [low, high]");
            lo = r2.Item(0).AsNumber(min, max);
            // The low end is the lower bound of the high end, so [1.2, 0.9] fails at its second
            // item.
            hi = r2.Item(1).AsNumber(lo, max);
        };
        range("pitch", r.variation.pitchMin, r.variation.pitchMax, 0.25f, 4);
        range("gain", r.variation.gainDbMin, r.variation.gainDbMax, -40, 12);
    }
    Node layers = n.Child("layers");
    layers.ForEachItem([&](const Node& l) { r.layers.push_back(ReadLayer(l)); });
    // An empty array passes `ForEachItem` without a call, so it is caught here.
    if (r.layers.empty())
        layers.Fail("a sound needs at least one layer");
    r.effects = ReadEffects(n, "effects");
    return r;
}

// ---------------------------------------------------------------------------------------------
// Music

struct PartContext
{
    // Length of one token in beats: 0.25 puts four tokens on a beat.
    double stepBeats;
    int bars;
    int beatsPerBar;
    // Where the section starts, counted from the start of the piece, so notes are stored at their
    // final position.
    double startBeat;
    // Frequency given to the hits "x", "X" and "g": the instrument's own note.
    float hitHz;
};

/// A part: tokens one step each. A note ("A3", "C#4", "Bb2"), a chord ("A3+C4+E4") or a hit
/// ("x"; "X" accented, "g" ghosted) starts; "-" holds what sounds one step more; "." rests;
/// "|" ends a bar, each of which must fill the bar exactly; "%" alone repeats the last bar.
/// A trailing "!" accents a note, "?" softens it.
void ReadPart(const Node& n, const std::string& text, const PartContext& ctx, std::vector<MusicNote>& notes)
{
    // Bar lines are padded with spaces so that "A3|C4" splits like "A3 | C4".
    std::string spaced;
    for (char c : text)
    {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    // Starts with one empty bar, which takes the whole text when it has no bar lines.
    std::vector<std::vector<std::string>> bars(1);
    std::string token;
    // Ends the token being collected: a bar line opens a new bar, anything else joins the current
    // one. Repeated spaces give empty tokens, which are skipped.
    auto flush = [&]
    {
        if (token.empty())
            return;
        if (token == "|")
            bars.emplace_back();
        else
            bars.back().push_back(token);
        token.clear();
    };
    for (char c : spaced)
    {
        if (std::isspace(static_cast<unsigned char>(c)))
            flush();
        else
            token += c;
    }
    // The text may end without a space, which leaves the last token still to be stored.
    flush();
    if (bars.size() > 1 && bars.back().empty())
        bars.pop_back(); // a closing bar line
    // A single bar with a closing line, "x x x x |", is back to one bar here and counts as
    // unbarred; the total at the end checks it.
    bool barred = bars.size() > 1;
    if (barred && static_cast<int>(bars.size()) != ctx.bars)
        n.Fail(fmt::format("{} bars written, the section has {}", bars.size(), ctx.bars));

    // Indices of the notes that '-' lengthens. Pointers would break as `notes` grows. The list
    // starts empty in each call, so '-' cannot hold a note from the section before, but it can
    // hold one across a bar line.
    std::vector<std::size_t> sounding;
    double beat = ctx.startBeat;
    for (std::size_t b = 0; b < bars.size(); ++b)
    {
        if (bars[b].size() == 1 && bars[b][0] == "%")
        {
            if (b == 0)
                n.Fail("bar 1: '%' has no bar before it to repeat");
            // Copies the tokens, already expanded, so "A3 - - - | % | %" plays the first bar three
            // times. Replacing them before the loop below lets the repeat pass the same checks.
            bars[b] = bars[b - 1];
        }
        double barStart = beat;
        for (const std::string& t : bars[b])
        {
            // A rest ends the hold as well, so a '-' straight after '.' fails.
            if (t == ".")
                sounding.clear();
            else if (t == "-")
            {
                if (sounding.empty())
                    n.Fail(fmt::format("bar {}: '-' holds nothing", b + 1));
                // The notes of a chord grow together. With a step of 0.5, "A3 - -" makes one note
                // of 1.5 beats.
                for (auto i : sounding)
                    notes[i].beats += ctx.stepBeats;
            }
            else
            {
                sounding.clear();
                std::size_t from = 0;
                // Splits a chord at '+': "A3+C4" gives "A3", then "C4", and then `from` is 6, past
                // the size of 5. The `<=` lets "A3+" yield an empty last name, which fails as no
                // note.
                while (from <= t.size())
                {
                    std::size_t plus = t.find('+', from);
                    std::string one =
                        t.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                    from = plus == std::string::npos ? t.size() + 1 : plus + 1;
                    MusicNote note;
                    note.beat = beat;
                    note.beats = ctx.stepBeats;
                    if (one == "x" || one == "X" || one == "g")
                    {
                        note.frequency = ctx.hitHz;
                        // A plain "x" gets 0.8, between the ghosted and the accented hit.
                        note.velocity = one == "X" ? 1.0f : one == "g" ? 0.45f : 0.8f;
                    }
                    else
                    {
                        // The mark belongs to its own note: in "A3+C4!" only C4 is accented.
                        // Unmarked notes keep the default velocity of `MusicNote`. Hits have their
                        // own letters, so "x!" is refused.
                        if (!one.empty() && (one.back() == '!' || one.back() == '?'))
                        {
                            note.velocity = one.back() == '!' ? 1.0f : 0.55f;
                            one.pop_back();
                        }
                        note.frequency = NoteFrequency(one);
                        if (note.frequency <= 0)
                            n.Fail(
                                fmt::format("bar {}: '{}' is not a note, a hit, '-', '.' or '%'", b + 1, t));
                    }
                    // Taken before the note is added, so the size is the index it is about to get.
                    sounding.push_back(notes.size());
                    notes.push_back(note);
                }
            }
            // Rests and holds take up a step like notes do; the notes of a chord share one.
            beat += ctx.stepBeats;
        }
        // Steps add up with rounding, hence the tolerance. At a step of 0.25, a bar of 4 beats
        // needs 16 tokens.
        if (barred && std::abs(beat - barStart - ctx.beatsPerBar) > 1e-6)
            n.Fail(fmt::format("bar {} holds {} beats, not {}", b + 1, beat - barStart, ctx.beatsPerBar));
    }
    double total = static_cast<double>(ctx.bars) * ctx.beatsPerBar;
    // Without bar lines just the whole length is checked: 2 bars of 4 beats must hold 8. An empty
    // text holds 0 and fails.
    if (!barred && std::abs(beat - ctx.startBeat - total) > 1e-6)
        n.Fail(fmt::format("the part holds {} beats, the section {}", beat - ctx.startBeat, total));
}

MusicPiece ReadMusic(const Node& n, const std::string& name)
{
    n.Only({"type", "rate", "tempo", "beatsPerBar", "loop", "peak", "tail", "seed", "humanize", "reverb",
            "instruments", "tracks", "sections", "arrangement", "master"});
    // Plain settings come first, then the named lists, each of which is looked up by the next:
    // tracks name instruments, sections name tracks, the arrangement names sections.
    MusicPiece piece;
    piece.name = name;
    piece.rate = n.Int("rate", 48000, 8000, 192000);
    if (piece.rate != 44100 && piece.rate != 48000)
        n.Child("rate").Fail("music is made at 44100 or 48000 Hz");
    piece.tempo = n.Number("tempo", 100, 20, 400);
    piece.beatsPerBar = n.Int("beatsPerBar", 4, 1, 16);
    piece.loop = n.Bool("loop", true);
    piece.peakDb = n.Number("peak", -1, -60, -0.1f);
    piece.tail = n.Number("tail", 4, 0, 30);
    piece.seed = static_cast<std::uint64_t>(n.Int("seed", 1, 0, 1 << 30));
    if (n.Has("humanize"))
    {
        Node h = n.Child("humanize");
        h.Only({"time", "velocity"});
        piece.humanizeTime = h.Number("time", 0, 0, 0.1f);
        piece.humanizeVelocity = h.Number("velocity", 0, 0, 1);
    }
    if (n.Has("reverb"))
    {
        piece.hasReverb = true;
        piece.reverb = ReadReverb(n.Child("reverb"), false);
    }
    // An instrument is a full sound recipe, read and checked like a sound of its own.
    n.Child("instruments")
        .ForEachMember([&](const std::string& key, const Node& i)
                       { piece.instruments.emplace_back(key, ReadRecipe(i, key)); });
    // The note of an instrument, or 0 when there is none of that name. The tracks use the 0 as
    // their test for existence.
    auto instrumentHz = [&](const std::string& instrument)
    {
        for (auto& [k, r] : piece.instruments)
            if (k == instrument)
                return r.noteHz;
        return 0.0f;
    };

    // Step of each track, at the same index as in `piece.tracks`. The two must be filled together,
    // since the arrangement reads `steps[t]`.
    std::vector<double> steps;
    n.Child("tracks").ForEachMember(
        [&](const std::string& key, const Node& t)
        {
            t.Only({"instrument", "gain", "pan", "reverb", "legato", "transpose", "step", "effects"});
            MusicTrack track;
            track.name = key;
            // A track without the key plays the instrument that shares its name.
            track.instrument = t.String("instrument", key);
            // Points at 'instrument' when it is written, else at the track, whose name served as
            // the instrument.
            if (instrumentHz(track.instrument) <= 0)
                (t.Has("instrument") ? t.Child("instrument") : t)
                    .Fail(fmt::format("no instrument '{}'", track.instrument));
            track.gainDb = t.Number("gain", 0, -96, 24);
            track.pan = t.Number("pan", 0, -1, 1);
            track.reverbSend = t.Number("reverb", 0, 0, 4);
            track.legato = t.Number("legato", 0.9f, 0.01f, 4);
            track.transpose = t.Int("transpose", 0, -48, 48);
            track.effects = ReadEffects(t, "effects");
            steps.push_back(t.Number("step", 0.25f, 1.0f / 64, 64));
            piece.tracks.push_back(std::move(track));
        });

    // Keeps the length alone; the parts are read from `sectionsNode` once the arrangement gives
    // them a start.
    struct Section
    {
        std::string name;
        int bars;
    };
    std::vector<Section> sections;
    Node sectionsNode = n.Child("sections");
    sectionsNode.ForEachMember(
        [&](const std::string& key, const Node& s)
        {
            s.Only({"bars", "parts"});
            // `Int` would quietly fall back to 1, so a missing length is refused first.
            if (!s.Has("bars"))
                s.Fail("'bars' is missing");
            sections.push_back({key, s.Int("bars", 1, 1, 1000)});
            // Checks the track names here, because the arrangement loop looks up parts by known
            // track and would pass over a misspelt one.
            if (s.Has("parts"))
                s.Child("parts").ForEachMember(
                    [&](const std::string& track, const Node&)
                    {
                        auto it = std::find_if(piece.tracks.begin(), piece.tracks.end(),
                                               [&](auto& t) { return t.name == track; });
                        if (it == piece.tracks.end())
                            s.Child("parts").Child(track).Fail(fmt::format("no track '{}'", track));
                    });
        });

    // Start of the current section in beats. It is shared by all tracks and keeps them aligned.
    double beat = 0;
    Node arrangement = n.Child("arrangement");
    arrangement.ForEachItem(
        [&](const Node& a)
        {
            std::string sectionName = a.AsString();
            auto section = std::find_if(sections.begin(), sections.end(),
                                        [&](auto& s) { return s.name == sectionName; });
            if (section == sections.end())
                a.Fail(fmt::format("no section '{}'", sectionName));
            Node s = sectionsNode.Child(sectionName);
            // Parts are read anew each time a section is listed, so a repeat appends its notes
            // again at a later beat. Two bars of 4 beats listed twice start at 0 and at 8.
            for (std::size_t t = 0; s.Has("parts") && t < piece.tracks.size(); ++t)
            {
                MusicTrack& track = piece.tracks[t];
                if (!s.Child("parts").Has(track.name))
                    continue;
                Node part = s.Child("parts").Child(track.name);
                PartContext ctx{steps[t], section->bars, piece.beatsPerBar, beat,
                                instrumentHz(track.instrument)};
                std::string text;
                if (part.Value().is_object())
                {
                    part.Only({"step", "notes"});
                    // A part written as an object may set its own step; the track's step is the
                    // fallback and is left unchanged for other parts.
                    ctx.stepBeats = part.Number("step", ctx.stepBeats, 1.0f / 64, 64);
                    text = part.Child("notes").AsString();
                }
                else
                    text = part.AsString();
                ReadPart(part, text, ctx, track.notes);
            }
            // Advances by the section's full length, also for tracks without a part in it, which
            // are silent there.
            beat += static_cast<double>(section->bars) * piece.beatsPerBar;
        });
    // A section lasts at least one bar of one beat, so this is reached only when the arrangement
    // lists nothing.
    if (beat <= 0)
        arrangement.Fail("the arrangement is empty");
    piece.lengthBeats = beat;
    piece.master = ReadEffects(n, "master");
    return piece;
}

std::string Where(std::string_view text, std::size_t byte)
{
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i)
    {
        if (text[i] == '\n')
            ++line, column = 1;
        else
            ++column;
    }
    return fmt::format("line {}, column {}", line, column);
}
} // namespace

float NoteFrequency(std::string_view name)
{
    // Semitones above C, indexed by letter from A. Octaves start at C, so A and B have the largest
    // values.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // Capital letters only, and at least a letter and an octave digit.
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return 0;
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // Exactly one character, a digit, must be left. The size is tested first, so "C#" stops here
    // without reading past its end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9')
        return 0;
    // A4 is (4 + 1) * 12 + 9 = 69, hence 440 Hz. Bb2 is 3 * 12 + 10 = 46, which is 23 semitones
    // lower, about 116.5 Hz.
    int midi = (name[i] - '0' + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

std::vector<SoundDefinition> ReadSoundFile(std::string_view text, const std::string& file)
{
    // Must live until the last reader is done, since the nodes refer into it.
    Json json;
    try
    {
        json = Json::parse(text.begin(), text.end());
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // No key path exists before the text is parsed, so the position in the text stands in for
        // it.
        throw FormatError(fmt::format("{}: malformed JSON at {}", file, Where(text, e.byte)));
    }
    std::vector<SoundDefinition> result;
    Node root(json, "", file);
    root.ForEachMember(
        [&](const std::string& name, const Node& entry)
        {
            // Checked before the type is read, because a value that is not an object would fall
            // back to "sound".
            if (!entry.Value().is_object())
                entry.Fail("expected an object");
            SoundDefinition d;
            d.name = name;
            d.file = file;
            std::string type = entry.String("type", "sound");
            if (type == "music")
            {
                d.isMusic = true;
                d.music = ReadMusic(entry, name);
            }
            else if (type == "sound")
                d.recipe = ReadRecipe(entry, name);
            else
                entry.Child("type").Fail(fmt::format("unknown type '{}' (sound, music)", type));
            result.push_back(std::move(d));
        });
    return result;
}

} // namespace engine
