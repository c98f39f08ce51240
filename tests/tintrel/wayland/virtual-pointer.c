// Gives a headless sway session's seat a pointer. Without an input device the seat offers
// clients no pointer at all, so `swaymsg seat - cursor …` would move a cursor that no
// window hears. This program adds one virtual pointer (the compositor's virtual pointer
// protocol) and keeps it until it is ended; the moves and clicks come from swaymsg.
//
// The protocol's two requests used here are declared by hand, as the scanner would.
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

static const struct wl_interface virtual_pointer_interface = {
    "zwlr_virtual_pointer_v1", 1, 0, NULL, 0, NULL,
};

static const struct wl_interface* create_types[] = {&wl_seat_interface,
                                                    &virtual_pointer_interface};

static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", create_types},
};

static const struct wl_interface manager_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, manager_requests, 0, NULL,
};

struct globals {
    struct wl_registry* registry;
    struct wl_proxy* manager;
    struct wl_seat* seat;
};

static void global_added(void* data, struct wl_registry* registry, uint32_t name,
                         const char* interface, uint32_t version)
{
    struct globals* globals = data;
    (void)version;
    if (strcmp(interface, manager_interface.name) == 0) {
        globals->manager = wl_registry_bind(registry, name, &manager_interface, 1);
    } else if (strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat) {
        globals->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

int main(void)
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "virtual-pointer: no Wayland display\n");
        return 1;
    }
    struct globals globals = {0};
    globals.registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals.registry, &registry_listener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager || !globals.seat) {
        fprintf(stderr, "virtual-pointer: the compositor has no virtual pointers\n");
        return 1;
    }
    // The seat, then the new pointer's id (filled in by the library).
    struct wl_proxy* pointer = wl_proxy_marshal_constructor(
        globals.manager, 0, &virtual_pointer_interface, globals.seat, NULL);
    if (!pointer || wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "virtual-pointer: the pointer was refused\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
