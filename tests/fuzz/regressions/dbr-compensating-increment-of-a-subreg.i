typedef int int32_t;
typedef unsigned short uint16_t;
typedef unsigned int uint32_t;
struct S0 {
   volatile int32_t f1;
};
struct S1 {
   const uint32_t f0;
};
static volatile struct S0 g_60 = {0x796D6318L,0x2BB11FE8L};
static uint16_t func_10(int32_t * p_11, uint32_t p_12, int32_t * p_13, struct S1 p_14)
{
    uint16_t l_72 = 65533UL;
    int32_t l_74 = (-1L);
    l_74 &= ((safe_lshift_func_int8_t_s_s(g_40, 0)) && (safe_sub_func_int16_t_s_s((l_72 && (g_60.f1 || l_72)), ((safe_unary_minus_func_uint8_t_u(((&g_29 == (void*)0) <= g_2))) || p_14.f0))));
    for (p_12 = 0; (p_12 <= 34); p_12 = safe_add_func_uint16_t_u_u(p_12, 2))
    {
        {
            {
            }
        }
            for (l_72 = 0; (l_72 <= 1); l_72 += 1)
                l_108++;
        }
    }