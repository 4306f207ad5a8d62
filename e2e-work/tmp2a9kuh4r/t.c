/*
 * This is a RANDOMLY GENERATED PROGRAM.
 * Seed:      41
 */

#include "csmith.h"
/* --- GLOBAL VARIABLES --- */
static const uint8_t g_9[1] = {1UL};
static int8_t g_25[4][3] = {{2L,2L,1L},{0x88L,0x88L,0x32L},{2L,2L,1L},{0x88L,0x88L,0x32L}};
static uint8_t g_26 = 0x7CL;
static int32_t g_28 = 0L;
static int32_t g_31 = 0xEF407293L;
static uint32_t g_37 = 0xE726F2C0L;
static int8_t g_43[4] = {0xAFL,0xAFL,0xAFL,0xAFL};
static int16_t g_62[4][4] = {{(-2L),(-2L),(-2L),(-2L)},{(-2L),(-2L),(-2L),(-2L)},{(-2L),(-2L),(-2L),(-2L)},{(-2L),(-2L),(-2L),(-2L)}};
static int16_t g_71[1] = {0x8B99L};
static int16_t g_72 = 7L;
static int32_t g_74[1][2] = {{0L,0L}};
static int32_t *g_113 = &g_74[0][1];
static uint16_t g_132[1][4] = {{1UL,1UL,1UL,1UL}};
static uint32_t g_137 = 0x165633C5L;
static int8_t g_138 = 6L;
/* 
 * reads : g_9 g_26 g_28 g_31 g_25 g_37 g_43 g_71 g_72 g_62 g_113 g_74 g_137 g_138
 * writes: g_25 g_26 g_28 g_31 g_37 g_43 g_72 g_74 g_113 g_132 g_137 g_138
 */
static const int32_t  func_1(void)
{ /* block id: 0 */
    int32_t *l_151 = (void*)0;
    int i, j;
    for (g_31 = 0; (g_31 <= (-18)); g_31 = safe_sub_func_uint32_t_u_u(g_31, 2))
    { /* block id: 81 */
    }
    l_151 = &g_28;
    return g_43[0];
}
/* ------------------------------------------ */
/* 
 */
static int32_t  func_4(const uint8_t  p_5, int32_t  p_6, int8_t  p_7, int8_t  p_8)
{ /* block id: 24 */
    int32_t *l_82 = &g_28;
    int32_t l_106 = 0xDBF79CE2L;
    uint8_t l_122 = 1UL;
        int8_t *l_107[6][4] = {{&g_25[1][0],&g_25[1][0],&g_25[1][0],&g_25[1][0]},{&g_43[0],&g_25[1][0],&g_43[0],&g_25[1][0]},{&g_25[1][0],&g_43[1],&g_43[0],&g_43[0]},{&g_43[0],&g_43[0],&g_25[1][0],&g_43[0]},{&g_25[1][0],&g_43[1],&g_25[1][0],&g_25[1][0]},{&g_25[1][0],&g_25[1][0],&g_25[1][0],&g_25[1][0]}};
        int32_t *l_114[4][4];
        int8_t l_117 = 0xE5L;
        int i, j;
        for (i = 0; i < 4; i++)
        {
        }
        for (g_72 = 0; (g_72 < (-3)); g_72--)
        { /* block id: 31 */
            for (g_28 = 0; (g_28 >= 0); g_28 -= 1)
            { /* block id: 34 */
                uint32_t *l_98 = &g_37;
                g_74[0][0] = (((safe_lshift_func_int16_t_s_s(1L, (p_8 , (safe_add_func_int32_t_s_s((p_7 < ((safe_mul_func_uint8_t_u_u(g_25[1][1], (((l_106 >= p_5) < (*l_82)) < p_5))) < 7UL)), p_6))))) , &g_25[1][1]) != l_107[1][2]);
            }
            for (g_28 = (-29); (g_28 > (-3)); g_28++)
            { /* block id: 41 */
            }
        }
        for (g_37 = 9; (g_37 < 18); g_37++)
        { /* block id: 48 */
            for (g_72 = 0; (g_72 <= 3); g_72 += 1)
            { /* block id: 53 */
            }
            l_114[2][2] = &g_31;
        }
        for (g_72 = 3; (g_72 >= 0); g_72 -= 1)
        { /* block id: 60 */
            int32_t l_129[6][1] = {{0x97937101L},{0x6BA22726L},{0x97937101L},{0x6BA22726L},{0x97937101L},{0x6BA22726L}};
            for (g_26 = 0; (g_26 <= 3); g_26 += 1)
            { /* block id: 64 */
            }
        }
    }
    return (*g_113);
}

/* 
 * reads : g_31 g_26 g_43 g_9 g_25
 * writes: g_31 g_26
 */
static uint8_t  func_10(uint32_t  p_11)
{ /* block id: 13 */
    int32_t l_75 = 0x2A3F7B2CL;
    int32_t l_76 = (-3L);
    uint16_t l_77 = 65532UL;
    const int32_t *l_81 = &l_76;
    const int32_t **l_80 = &l_81;
    int i;
    { /* block id: 17 */
        int8_t l_55 = 0x4BL;
        int32_t *l_68[6][2] = {{&g_31,&g_31},{&g_31,&g_31},{&g_31,&g_31},{&g_31,&g_31},{&g_31,&g_31},{&g_31,&g_31}};
        int16_t l_69[2][2];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_69[i][j] = 1L;
        }
    }
    (*l_80) = (void*)0;
    return p_11;
}
/* ------------------------------------------ */
/* 
 */
static uint32_t  func_12(int32_t  p_13, uint32_t  p_14, int32_t  p_15, uint32_t  p_16, uint8_t  p_17)
{ /* block id: 4 */
    int32_t *l_29 = (void*)0;
    int32_t *l_30[1][1];
    uint32_t *l_36 = &g_37;
    int8_t *l_42 = &g_43[0];
    uint32_t l_46 = 0xD5FCA44BL;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_30[i][j] = &g_28;
    }
    g_28 = ((safe_div_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((g_25[1][1] , (++(*l_36))), (g_31 = (((*l_42) = g_9[0]) , ((0UL != ((p_13 == (safe_mul_func_uint16_t_u_u(g_43[0], l_46))) | 0x2AL)) & 1UL))))) , g_43[0]), g_28)) >= p_16);
    return g_43[0];
}

int main (int argc, char* argv[])
{
    int i, j;
    int print_hash_value = 0;
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_25[i][j], "g_25[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    for (i = 0; i < 4; i++)
    {

    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {

        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_71[i], "g_71[i]", print_hash_value);
    }
    transparent_crc(g_72, "g_72", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_74[i][j], "g_74[i][j]", print_hash_value);
        }
    }
    transparent_crc(g_137, "g_137", print_hash_value);
    transparent_crc(g_138, "g_138", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}

/************************ statistics *************************
XXX percentage an existing variable is used: 80
********************* end of statistics **********************/
