// Every record and service slot that the modules share with their host. The layouts are this project's own: matching
// them to a real simulator is work in this file. The numbers of tokens and key events stand in tokens.h and
// key_events.h.
#pragma once

#include <cstdint>

namespace corvane {

enum class Token : uint32_t;
enum class KeyEvent : uint32_t;

// A Windows device context; on Linux the address of a StandInSurface.
using DeviceContext = void*;

enum class GaugeService : int32_t {
    PreInstall = 2,
    PreInitialize = 4,
    PreUpdate = 6,
    PostUpdate = 7,
    PreDraw = 10,
    PostDraw = 11,
    Connect = 14,
    Disconnect = 15,
};

inline constexpr uint32_t kImageHidden = 0x40000000;
inline constexpr uint32_t kImageOnScreen = 0x80000000;

inline constexpr uint32_t kMouseLeft = 0x20000000;
inline constexpr uint32_t kMouseRight = 0x80000000;
inline constexpr uint32_t kMouseLeftDrag = 0x00800000;
inline constexpr uint32_t kMouseRepeat = 0x00200000;  // only in masks: a held button repeats as a plain click
inline constexpr uint32_t kMouseLeftRelease = 0x00020000;

enum class MouseRectKind : uint32_t { End = 0, Parent = 1, Child = 2, CloseParent = 3 };
enum class Cursor : uint32_t { None = 0xFFFFFFFF, Up = 1, Down = 2, Hand = 5 };
enum class ElementKind : uint32_t { Image, Drawing, Needle, String, Slider, MovingImage, Sprite };

inline constexpr const char* kHostWindowClass = "FS98MAIN";
inline constexpr uint32_t kGaugeServicesImport = 0x0F;
inline constexpr uint32_t kModuleId = 0x13;
inline constexpr uint32_t kModuleVersion = 0x900;
inline constexpr uint32_t kGaugeHeaderVersion = 0x320;
inline constexpr int kMaxGauges = 127;
inline constexpr int kElementTextSize = 128;

struct Point {
    int32_t x, y;
};

struct PixelSize {
    int32_t width, height;
};

struct Box {
    int32_t x, y, width, height;
};

#pragma pack(push, 4)

// The host fills `value` for a token read and `pointer` for a variable bound by name.
struct ModuleVar {
    Token token;
    void* pointer;
    uint32_t type;
    union {
        double number;
        uint32_t word;  // flags and binary-coded decimals
        const char* text;
    } value;
    double old_value;
};
static_assert(sizeof(ModuleVar) == 32);

// The point is relative to the area, in gauge pixels.
using MouseCallback = int32_t (*)(const Point* point, uint32_t flags);

struct MouseRect {
    MouseRectKind kind;
    Box box;  // relative to the parent
    Cursor cursor;
    uint32_t help_id;
    uint32_t mask;
    uint32_t event_id;
    MouseCallback callback;
    void* host_data;
};
static_assert(sizeof(MouseRect) == 52);

#pragma pack(pop)

// A needle points at `min_angle` for `min_value` and at `max_angle` for `max_value`: degrees clockwise from 12 o'clock.
struct NeedleScale {
    double min_value, max_value, min_angle, max_angle;
};

struct Element;
using ElementCallback = double (*)(Element* element);

// One picture of a gauge. There are no bitmaps: the name, box and colour stand for the artwork. The host gives every
// gauge instance its own copy of the chain.
struct Element {
    ElementKind kind;
    const char* name;
    Box box;         // gauge pixels
    uint32_t color;  // ARGB of a lamp, needle or text; 0 for plain artwork
    uint32_t image_flags;
    Element** next;  // null at the end of the chain

    DeviceContext device_context;  // Drawing: set by the host, with the surface's size
    PixelSize pixel_size;

    ModuleVar source;         // with a token other than 0, read by the host before the callbacks
    ElementCallback value;    // Needle: its value. String: writes `text`. Sprite: rotation, degrees
    ElementCallback x, y;     // Slider, MovingImage, Sprite: offsets; null for none
    double pixels_per_unit;   // of those offsets
    NeedleScale scale;        // Needle
    const char* font;         // String
    int32_t character_count;  // String: the width of its window
    char text[kElementTextSize];

    const void* module_data;
};

struct GaugeHeader;
using GaugeCallback = void (*)(GaugeHeader* gauge, GaugeService service, uintptr_t argument);
using GaugeRoutine = void (*)();

// Query, install, initialize, update, generate, draw and kill.
inline constexpr int kGaugeRoutineCount = 7;

// The host copies the header for every instance, and gives the copy its own elements and parameter text.
struct GaugeHeader {
    uint32_t version;
    const char* name;
    Element* elements;
    GaugeRoutine routines[kGaugeRoutineCount];
    uint32_t width_mm;
    PixelSize size;                  // gauge pixels
    const MouseRect* mouse_rects;    // null for none
    const char* const* mouse_names;  // one for each record of `mouse_rects`, null but for child areas
    GaugeCallback callback;          // null for none
    uint32_t flags;
    const char* parameters;
    const void* module_data;
};

using KeyEventCallback = void (*)(KeyEvent event, uint32_t value, void* user_data);

struct GaugeServices {
    int32_t (*is_window_visible)(uint32_t ident);
    int32_t (*toggle_window)(uint32_t ident);
    void (*send_key_event)(KeyEvent event, uint32_t value);
    void (*register_key_handler)(KeyEventCallback handler, void* user_data);
    void (*unregister_key_handler)(KeyEventCallback handler);

    void (*read_token)(ModuleVar* variable);
    void (*publish_variable)(const char* name, uint32_t type, void* address);
    void (*bind_variable)(ModuleVar* variable, const char* name);

    uint32_t (*register_named)(const char* name);
    uint32_t (*look_up_named)(const char* name);  // creates the variable when the name is new
    void (*unregister_named)(const char* name);   // also withdraws a published variable
    double (*read_named)(uint32_t id);
    void (*write_named)(uint32_t id, double value);

    // Fills the places that are not null.
    int32_t (*evaluate)(const char* code, double* number, int32_t* integer, const char** text);

    // One of the service records below, by its kName; null when the host has none.
    const void* (*look_up_service)(const char* name);

    void (*default_routines[kGaugeRoutineCount])(Element* elements);
};

#pragma pack(push, 4)

struct ImportRecord {
    struct {
        uint32_t id;
        const GaugeServices* services;
    } entries[2];
};

struct LinkageRecord {
    uint32_t module_id;
    void (*init)();
    void (*deinit)();
    uint32_t flags;
    uint32_t priority;
    uint32_t version;
    GaugeHeader* gauges[kMaxGauges + 1];  // ends with a null pointer
};

#pragma pack(pop)

// --- Services that are looked up by name. An int32_t result is non-zero for success, unless its name says otherwise.

// Reads and writes are queued and take effect in `process`. A write takes its bytes when it is queued.
struct FsuipcService {
    static constexpr const char* kName = "FSUIPC";
    int32_t (*open)(uint32_t buffer_size);
    int32_t (*read)(uint32_t offset, uint32_t size, void* destination);
    int32_t (*write)(uint32_t offset, uint32_t size, const void* source);
    int32_t (*process)();
    void (*close)();
};

enum class SimMessageKind : uint32_t { Exception = 1, Open = 2, Quit = 3, Event = 4, Frame = 7, ObjectData = 8 };

struct SimMessage {
    SimMessageKind kind;
    uint32_t event_id;
    uint32_t data;
};

struct SimConnectService {
    static constexpr const char* kName = "SimConnect";
    void* (*open)(const char* client_name);  // null on failure
    void (*set_dispatch)(void* connection, void (*procedure)(const SimMessage* message));
    void (*subscribe)(void* connection, uint32_t client_event, const char* system_event);
    void (*transmit)(void* connection, uint32_t object, uint32_t client_event, uint32_t data, uint32_t group,
                     uint32_t flags);
    void (*close)(void* connection);
};

struct TrafficInterface {
    int32_t (*property_id)(const char* name);
    int32_t (*unit_id)(const char* name);
    int32_t (*list_aircraft)(double radius_m, int32_t most, uint32_t* objects);  // returns how many
    int32_t (*read_number)(uint32_t object, int32_t property, int32_t unit, int32_t index, double* value);
    int32_t (*read_text)(uint32_t object, int32_t property, char* buffer, int32_t size, int32_t index);
    int32_t (*in_special_mode)();
    const char* (*object_name)(uint32_t object);
};

struct TrafficService {
    static constexpr const char* kName = "ITrafficInfo";
    const TrafficInterface* (*query_interface)(const char* name);
};

// --- The GPS flight plan, a variable that the host publishes.

inline constexpr const char* kGpsDataVariable = "FS2002 GPS DATA";

struct GpsWaypoint {
    uint8_t unread_0[8];
    int64_t latitude;   // upper 32 bits: 40,007,000 to the full circle
    int64_t longitude;  // 2^64 to the full circle
    uint8_t unread_24[24];
    double altitude_m;
    char16_t ident[8];
};
static_assert(sizeof(GpsWaypoint) == 72);

struct GpsData {
    uint32_t size;
    uint8_t unread_4[164];
    uint32_t waypoint_count;
    const GpsWaypoint* waypoints;  // null without a flight plan
};
static_assert(sizeof(GpsData) == 184);

// --- What only the stand-in host offers.

struct CalendarTime {
    int32_t year, month, day, hour, minute, second;
};

// Takes the place of the machine's clock and user folder, so that runs repeat, and hears of caught exceptions.
struct StandInEnvironment {
    static constexpr const char* kName = "StandInEnvironment";
    int64_t (*unix_time)();
    const char* (*app_data_folder)();
    void (*report_fault)(const char* what);
};

struct WaveFormat {
    uint16_t channels;
    uint16_t bits_per_sample;
    uint16_t block_align;
    uint32_t samples_per_second;
    uint32_t bytes_per_second;
};

inline constexpr uint32_t kSoundPlaying = 1;
inline constexpr uint32_t kSoundLooping = 4;

// The sound device of the Linux build. Devices and buffers are null on failure.
struct StandInSound {
    static constexpr const char* kName = "StandInSound";
    void* (*create_device)();
    void (*release_device)(void* device);
    void* (*create_buffer)(void* device, const WaveFormat* format, uint32_t bytes, const char* file);
    int32_t (*fill)(void* buffer, uint32_t offset, const void* data, uint32_t bytes);
    void (*rewind)(void* buffer);
    int32_t (*set_volume)(void* buffer, int32_t hundredths_db);
    void (*play)(void* buffer, int32_t looping);
    void (*stop)(void* buffer);
    uint32_t (*status)(void* buffer);
    void (*release_buffer)(void* buffer);
};

enum class MarkKind : uint32_t { Clear, Text, Outline, Fill };

// One drawing operation, in the display's design units after translation and rotation.
struct DrawnMark {
    MarkKind kind;
    uint32_t color;
    const char* text;  // Text
    double size;       // font size or pen width
    int32_t dashed;
    int32_t point_count;   // Text: top left, bottom right. Ellipse, arc: four or more points on it. Others: the corners
    const double* points;  // x, y pairs
    int32_t visible;       // some of it lies on the surface and within the clip's bounds
};

// The device context of the Linux build.
struct StandInSurface {
    uint32_t* pixels;  // premultiplied ARGB, rows without padding; null while rasterising is off
    PixelSize size;
    void (*record)(StandInSurface* surface, const DrawnMark* mark);  // may be null
    void* host_data;
};

}  // namespace corvane
