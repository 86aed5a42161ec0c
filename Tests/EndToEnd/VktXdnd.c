/* A drag source on the X side, as a desktop's file manager is one: drags one file (text/uri-list,
 * the XDND protocol) onto the window under the screen point X Y and drops it there. Its log gets
 * "asked" when the target asks for the file, "accepted" when the target answers the pointer's
 * move over it saying it takes the drop and, at the end, "end 1" when the target took the drop
 * or "end 0" when it refused it (or never answered).
 *
 * The pointer's first move over the target comes while the target reads the dragged data, as
 * Wine reads it the moment a drag enters: the move waits for the target's first request, or for
 * half a second when none comes. The target's answer to the move is awaited as a hand holding
 * the drag waits, for as long as a busy program may take between two looks at its input (30 s).
 *
 *   VktXdnd X Y FILE LOG        (a native program: cc VktXdnd.c -lX11)
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>

static Display* dpy;
static Window self;
static Atom aAware, aEnter, aPosition, aStatus, aDrop, aFinished, aLeave, aSelection, aCopy, aUriList;
static const char* logPath;
/* The first move, sent once the target asks for the data (or the half second is over). */
static Window moveTarget;
static long moveAt;

static void Log(const char* line)
{
    FILE* out = fopen(logPath, "a");
    if (!out) return;
    fprintf(out, "%s\n", line);
    fclose(out);
}

static long Ms(void)
{
    struct timeval tv;
    gettimeofday(&tv, NULL);
    return tv.tv_sec * 1000L + tv.tv_usec / 1000;
}

static int IsAware(Window w)
{
    Atom type;
    int format;
    unsigned long n, left;
    unsigned char* data = NULL;
    int aware = XGetWindowProperty(dpy, w, aAware, 0, 1, False, AnyPropertyType, &type, &format, &n, &left, &data) == Success && n > 0;
    if (data) XFree(data);
    return aware;
}

/* The deepest window under the point that says it takes XDND drops; 0 when none. */
static Window TargetAt(int x, int y)
{
    Window root = DefaultRootWindow(dpy), at = root, child = 0, found = 0;
    int wx, wy;
    while (XTranslateCoordinates(dpy, root, at, x, y, &wx, &wy, &child) && child) {
        at = child;
        if (IsAware(at)) found = at;
    }
    return found;
}

static void Send(Window target, Atom type, long l1, long l2, long l3, long l4)
{
    XEvent e;
    memset(&e, 0, sizeof(e));
    e.xclient.type = ClientMessage;
    e.xclient.display = dpy;
    e.xclient.window = target;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)self;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(dpy, target, False, NoEventMask, &e);
    XFlush(dpy);
}

static void SendMove(void)
{
    if (!moveTarget) return;
    Send(moveTarget, aPosition, 0, moveAt, CurrentTime, (long)aCopy);
    moveTarget = 0;
}

/* Waits up to ms for a client message of the type (answering requests for the file meanwhile). */
static int Await(Atom type, XEvent* got, long ms, const char* uri)
{
    long begun = Ms(), until = begun + ms;
    while (Ms() < until) {
        if (Ms() - begun >= 500) SendMove();
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == SelectionRequest) {
                SendMove();
                XSelectionRequestEvent* r = &e.xselectionrequest;
                XEvent reply;
                memset(&reply, 0, sizeof(reply));
                reply.xselection.type = SelectionNotify;
                reply.xselection.requestor = r->requestor;
                reply.xselection.selection = r->selection;
                reply.xselection.target = r->target;
                reply.xselection.time = r->time;
                reply.xselection.property = None;
                if (r->target == aUriList) {
                    Log("asked");
                    XChangeProperty(dpy, r->requestor, r->property, aUriList, 8, PropModeReplace,
                                    (const unsigned char*)uri, (int)strlen(uri));
                    reply.xselection.property = r->property;
                }
                XSendEvent(dpy, r->requestor, False, NoEventMask, &reply);
                XFlush(dpy);
            } else if (e.type == ClientMessage && e.xclient.message_type == type) {
                *got = e;
                return 1;
            }
        }
        struct timeval tick = {0, 20000};
        select(0, NULL, NULL, NULL, &tick);
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 5) return 2;
    const int x = atoi(argv[1]), y = atoi(argv[2]);
    logPath = argv[4];
    char uri[4096];
    snprintf(uri, sizeof(uri), "file://%s\r\n", argv[3]);
    if (!(dpy = XOpenDisplay(NULL))) return 1;
    aAware = XInternAtom(dpy, "XdndAware", False);
    aEnter = XInternAtom(dpy, "XdndEnter", False);
    aPosition = XInternAtom(dpy, "XdndPosition", False);
    aStatus = XInternAtom(dpy, "XdndStatus", False);
    aDrop = XInternAtom(dpy, "XdndDrop", False);
    aFinished = XInternAtom(dpy, "XdndFinished", False);
    aLeave = XInternAtom(dpy, "XdndLeave", False);
    aSelection = XInternAtom(dpy, "XdndSelection", False);
    aCopy = XInternAtom(dpy, "XdndActionCopy", False);
    aUriList = XInternAtom(dpy, "text/uri-list", False);
    self = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(dpy, aSelection, self, CurrentTime);
    Window target = TargetAt(x, y);
    if (!target) {
        Log("no target");
        Log("end 0");
        return 0;
    }
    XEvent e;
    Send(target, aEnter, 5L << 24, (long)aUriList, 0, 0);
    moveTarget = target;
    moveAt = ((long)x << 16) | y;
    const int answered = Await(aStatus, &e, 30000, uri);
    const int accepted = answered && (e.xclient.data.l[1] & 1);
    if (accepted) Log("accepted");
    if (!accepted) {
        Send(target, aLeave, 0, 0, 0, 0);
        /* Why, for a failing test's message: no answer within the wait, or a refusal. */
        Log(answered ? "refused" : "no status");
        Log("end 0");
        return 0;
    }
    Send(target, aDrop, 0, CurrentTime, 0, 0);
    int finished = Await(aFinished, &e, 120000, uri);
    Log(finished ? "end 1" : "end 0");
    XCloseDisplay(dpy);
    return 0;
}
