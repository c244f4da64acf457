// The graphics driver keeps some memory for as long as it is loaded. Once it is unloaded nothing points at that memory,
// and the leak checker would take it for ours, so the tests leave every library loaded.
extern "C" int dlclose(void*)
{
    return 0;
}
