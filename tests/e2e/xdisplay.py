"""A direct Xlib connection for the end-to-end tests, through ctypes: grabbing a rectangle of the
screen takes well under a millisecond this way, where a screenshot through ImageMagick takes
half a second, too slow to follow a panel that changes every 250 ms. It also answers which
top-level windows are mapped, and whether they are override-redirect (the popup menus)."""

import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")

_Window = ctypes.c_ulong
_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_Z_PIXMAP = 2
_IS_VIEWABLE = 2


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("functions", ctypes.c_void_p * 6)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", _Window), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = _Window
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XGetImage.restype = ctypes.POINTER(_XImage)
_xlib.XGetImage.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
_xlib.XQueryTree.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(_Window),
                             ctypes.POINTER(_Window), ctypes.POINTER(ctypes.POINTER(_Window)),
                             ctypes.POINTER(ctypes.c_uint)]
_xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, _Window,
                                       ctypes.POINTER(_XWindowAttributes)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

# A window that goes away between the query and the look at it gives BadWindow; the default
# handler would end the test run, so errors are only counted.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_errors = [0]


def _count_error(_display, _event):
    _errors[0] += 1
    return 0


_handler = _ERROR_HANDLER(_count_error)
_xlib.XSetErrorHandler(_handler)


class XDisplay:
    """One connection to a display, open until close()."""

    def __init__(self, name):
        self._display = _xlib.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {name}")
        self._root = _xlib.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            _xlib.XCloseDisplay(self._display)
            self._display = None

    def grab(self, x, y, width, height):
        """The RGB bytes of a rectangle of the screen, row by row, 3 bytes a pixel."""
        image = _xlib.XGetImage(self._display, self._root, x, y, width, height, _ALL_PLANES,
                                _Z_PIXMAP)
        if not image:
            raise AssertionError(f"no image of {width}x{height}+{x}+{y}: off the screen?")
        try:
            record = image.contents
            assert record.bits_per_pixel == 32, "a 24-bit screen stores pixels in 32 bits"
            stride = record.bytes_per_line
            raw = ctypes.string_at(record.data, stride * height)
        finally:
            _xlib.XDestroyImage(image)
        rows = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]  # stored B G R x
        return bytes(rgb)

    def mapped_top_levels(self):
        """(window, x, y, width, height, override_redirect) of each viewable child of the root,
        bottom to top."""
        root, parent = _Window(), _Window()
        children = ctypes.POINTER(_Window)()
        count = ctypes.c_uint()
        if not _xlib.XQueryTree(self._display, self._root, ctypes.byref(root),
                                ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return []
        windows = [children[i] for i in range(count.value)]
        if children:
            _xlib.XFree(children)
        found = []
        for window in windows:
            attributes = _XWindowAttributes()
            before = _errors[0]
            status = _xlib.XGetWindowAttributes(self._display, window, ctypes.byref(attributes))
            if not status or _errors[0] != before or attributes.map_state != _IS_VIEWABLE:
                continue
            found.append((window, attributes.x, attributes.y, attributes.width,
                          attributes.height, bool(attributes.override_redirect)))
        return found
