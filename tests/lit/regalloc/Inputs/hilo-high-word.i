int too_wide (int w)
{
  if ((unsigned long long) w * 3ULL > 0xFFFFFFFFULL)
    return 1;
  return 0;
}
