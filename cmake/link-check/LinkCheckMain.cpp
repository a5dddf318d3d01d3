// The entry of a layer's link check: the executable only has to link.
int main()
{
    return 0;
}
