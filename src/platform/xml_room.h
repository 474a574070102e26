#pragma once
// Room of its own for a stretch of libxml2 work that does not survive an allocation failing
// midway (the validation against a schema ends in a crash when one fails inside it). The room
// is taken in the address space, whole, before the work starts, sized to what the work takes at
// its most; a room that finds no address space waits (within a bound, and never while its
// thread holds another room) for the rooms of the calls beside it to be given back, so the calls
// share what a cap leaves in turn. Without it the work is not started (ECallMemory,
// "Memória insuficiente ..."); with it, every allocation libxml2 makes on
// this thread while the room lives is served from there, and so cannot fail because other
// calls took the memory meanwhile. A look at the free space before starting would not do: the
// other calls take it between the look and the work.
//
// Everything made in the room must be let go before it ends (the work's contexts and
// documents, the thread's last libxml2 error, which the use of the room clears as it ends).
// Should something made there outlive it all the same, the room is kept for the process's
// life rather than given back under it.
#include <chrono>
#include <cstddef>

namespace vx::platform {

class XmlRoom {
 public:
  // Takes pBytes of the address space, or raises ECallMemory. The room is used while an
  // Inside of it lives on its thread (the thread that made it); what was made there and is let
  // go later on that thread goes back to it.
  explicit XmlRoom(size_t pBytes);
  ~XmlRoom();
  XmlRoom(const XmlRoom&) = delete;
  XmlRoom& operator=(const XmlRoom&) = delete;

  // The most of the room used at once so far (what the sizing of a room is measured by), and
  // how many allocations found it full and went to the heap.
  size_t Peak() const;
  size_t Overflows() const;

  // libxml2 allocates through the room's functions from here on; made once, before the
  // server's threads run (also done by the first room).
  static void Install();

  // Unmaps the rooms kept for the next work (see IdleRooms); whether there was any. Called where
  // the address space ran short, before the failure is taken as final.
  static bool ReleaseIdle();

  struct Arena;

  // libxml2 allocates from the room while this lives; the thread's last libxml2 error is
  // cleared as it ends (read it before).
  class Inside {
   public:
    explicit Inside(XmlRoom& pRoom);
    ~Inside();
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    Arena* FBefore;
  };

 private:
  Arena* FArena;
};

// How long libxml2 work waits for memory under a cap before the call is refused for it: about
// a second, so that a POS under pressure gets its answer, or the refusal that names memory,
// at once rather than after many seconds in which no call is answered.
inline constexpr std::chrono::seconds kEsperaPorMemoriaXml{1};

// For libxml2 work that cannot run in a room (what it makes outlives the call, as a compiled
// schema) and found memory short: waits a moment for the rooms beside it to be given back, or
// for what the heap gives back, as a room that finds no address space does, before the work is
// tried again. False, at once, once `pAte` has passed, a stop was asked, this thread holds a
// room (it would wait for itself), or no cap is set on the address space (memory that ran out
// without one is not what the calls beside give back).
bool EsperaPorMemoriaXml(std::chrono::steady_clock::time_point pAte);

// Whether an allocation of libxml2 failed on this thread since the last Forget... (read by
// XmlSemMemoria; ClearXmlError forgets it). Seen once the room's functions are installed.
bool XmlAllocationFailed();
void ForgetXmlAllocationFailure();

// Test seam: the pNth allocation of libxml2 on this thread from now that goes to the heap (a
// room's own blocks are never refused) fails, as under a cap; 0 refuses none. Returns how
// many went to the heap since the last call.
size_t RefuseXmlAllocationForTesting(size_t pNth);

}  // namespace vx::platform
