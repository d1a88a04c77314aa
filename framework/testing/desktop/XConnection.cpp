/*
 * Queries the X server over a connection of its own: window properties, the window tree and map
 * states. Each request is sent and its reply awaited at once, so every call is a round trip; the
 * replies xcb allocates are released through Owned. ShownOwnedWindows combines Children, Viewable
 * and TransientFor to find the visible windows that name an owner.
 */
#include "framework/testing/desktop/XConnection.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace fw::testing {
namespace {

// xcb allocates its replies with malloc, so they are released with free on every return path.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The property's bytes, or nothing when the window lacks it. Titles are short; a
// longer value is cut at 64 KiB.
std::optional<std::string> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    // The length counts 32-bit units: 16384 of them are 65536 bytes.
    constexpr uint32_t kMaxLongs = 16384;
    Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxLongs), nullptr),
        &std::free);
    // A null reply (an error such as an unknown window) and a property type of NONE (the window
    // lacks the property) both give nothing, unlike a property that is present but empty.
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
    return std::string(bytes, xcb_get_property_value_length(reply.get()));
}

std::vector<xcb_window_t> Children(xcb_connection_t* c, xcb_window_t window) {
    Owned<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    if (!reply) return {};
    const xcb_window_t* children = xcb_query_tree_children(reply.get());
    return {children, children + xcb_query_tree_children_length(reply.get())};
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
    Owned<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace

// A null display name makes xcb use the DISPLAY environment variable; a failed connect still
// yields a connection object, which Ok() checks.
XConnection::XConnection() : c(xcb_connect(nullptr, nullptr)) {}

XConnection::~XConnection() { xcb_disconnect(c); }

bool XConnection::Ok() const { return !xcb_connection_has_error(c); }

xcb_atom_t XConnection::Atom(const char* name) const {
    Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The server answers requests in order, so the input-focus reply arrives only after everything
// sent earlier; the reply itself is freed unread.
void XConnection::Sync() const { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

std::string XConnection::WindowTitle(xcb_window_t window) const {
    // A _NET_WM_NAME that is present but empty is returned as it is, with no fallback to WM_NAME.
    if (auto title = Property(c, window, Atom("_NET_WM_NAME"))) return *title;
    return Property(c, window, XCB_ATOM_WM_NAME).value_or("");
}

xcb_window_t XConnection::TransientFor(xcb_window_t window) const {
    const auto value = Property(c, window, XCB_ATOM_WM_TRANSIENT_FOR);
    xcb_window_t owner = XCB_WINDOW_NONE;
    // The property holds a single 32-bit window id; a value of any other length leaves
    // XCB_WINDOW_NONE.
    if (value && value->size() == sizeof owner) std::memcpy(&owner, value->data(), sizeof owner);
    return owner;
}

std::vector<xcb_window_t> XConnection::ShownOwnedWindows() const {
    std::vector<xcb_window_t> found;
    for (xcb_window_t top : Children(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root)) {
        if (!Viewable(c, top)) continue;
        std::vector<xcb_window_t> candidates = Children(c, top);
        // The top-level window is checked too, after its children.
        candidates.push_back(top);
        for (xcb_window_t window : candidates)
            if (TransientFor(window) != XCB_WINDOW_NONE && Viewable(c, window)) found.push_back(window);
    }
    return found;
}

}  // namespace fw::testing
