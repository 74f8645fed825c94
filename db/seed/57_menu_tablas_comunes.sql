-- The maintenance window of each common-code list, one entry per list in a
-- "Tablas Comunes" submenu of the "Catalogo de Datos" pad of the module that
-- uses the list; each command passes its list id. Id_Linea continues from the
-- highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '02M0190' AS Id_Registro, '02' AS Id_Modulo, 'M0190' AS Id_Menu, 'S' AS Tipo_Menu,
               'Tablas Comunes' AS Texto_Mostrar, '' AS Comando, 1 AS Libre_Acceso, 'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '02M019001', '02', 'M019001', 'E', 'Tipos de Construcción', ' Do Form frm_tcomun With ''CAT08''', 0, 'Catalogo.ico', 2 AS n
        UNION ALL SELECT '02M019002', '02', 'M019002', 'E', 'Materiales de Vereda', ' Do Form frm_tcomun With ''CAT22''', 0, 'Catalogo.ico', 3 AS n
        UNION ALL SELECT '02M019003', '02', 'M019003', 'E', 'Tipos de Suelo', ' Do Form frm_tcomun With ''CAT26''', 0, 'Catalogo.ico', 4 AS n
        UNION ALL SELECT '02M019004', '02', 'M019004', 'E', 'Marcas de Medidor', ' Do Form frm_tcomun With ''CAT30''', 0, 'Catalogo.ico', 5 AS n
        UNION ALL SELECT '02M019005', '02', 'M019005', 'E', 'Diámetros de Medidor', ' Do Form frm_tcomun With ''CAT31''', 0, 'Catalogo.ico', 6 AS n
        UNION ALL SELECT '02M019006', '02', 'M019006', 'E', 'Materiales de Medidor', ' Do Form frm_tcomun With ''CAT32''', 0, 'Catalogo.ico', 7 AS n
        UNION ALL SELECT '02M019007', '02', 'M019007', 'E', 'Tipos de Medidor', ' Do Form frm_tcomun With ''CAT33''', 0, 'Catalogo.ico', 8 AS n
        UNION ALL SELECT '02M019008', '02', 'M019008', 'E', 'Normas de Fabricación de Medidor', ' Do Form frm_tcomun With ''CAT35''', 0, 'Catalogo.ico', 9 AS n
        UNION ALL SELECT '02M019009', '02', 'M019009', 'E', 'Clases de Medidor', ' Do Form frm_tcomun With ''CAT36''', 0, 'Catalogo.ico', 10 AS n
        UNION ALL SELECT '02M019010', '02', 'M019010', 'E', 'Presiones de Medidor', ' Do Form frm_tcomun With ''CAT37''', 0, 'Catalogo.ico', 11 AS n
        UNION ALL SELECT '02M019011', '02', 'M019011', 'E', 'Documentos de Sustento de Propiedad', ' Do Form frm_tcomun With ''GEN13''', 0, 'Catalogo.ico', 12 AS n
        UNION ALL SELECT '02M019012', '02', 'M019012', 'E', 'Condición del Solicitante o Presentante', ' Do Form frm_tcomun With ''GEN14''', 0, 'Catalogo.ico', 13 AS n
        UNION ALL SELECT '02M019013', '02', 'M019013', 'E', 'Documentos de Resultado de Factibilidad', ' Do Form frm_tcomun With ''GEN15''', 0, 'Catalogo.ico', 14 AS n
        UNION ALL SELECT '04M0190', '04', 'M0190', 'S', 'Tablas Comunes', '', 1, 'Catalogo.ico', 15 AS n
        UNION ALL SELECT '04M019001', '04', 'M019001', 'E', 'Rubros de Agente Recaudador', ' Do Form frm_tcomun With ''CJA01''', 0, 'Catalogo.ico', 16 AS n
        UNION ALL SELECT '05M0190', '05', 'M0190', 'S', 'Tablas Comunes', '', 1, 'Catalogo.ico', 17 AS n
        UNION ALL SELECT '05M019001', '05', 'M019001', 'E', 'Marcas de Material', ' Do Form frm_tcomun With ''ALM03''', 0, 'Catalogo.ico', 18 AS n
        UNION ALL SELECT '05M019002', '05', 'M019002', 'E', 'Grupos de Material', ' Do Form frm_tcomun With ''ALM04''', 0, 'Catalogo.ico', 19 AS n
        UNION ALL SELECT '05M019003', '05', 'M019003', 'E', 'Tipos de Trabajo', ' Do Form frm_tcomun With ''OPE01''', 0, 'Catalogo.ico', 20 AS n
        UNION ALL SELECT '05M019004', '05', 'M019004', 'E', 'Prioridades de Requerimiento', ' Do Form frm_tcomun With ''LOG03''', 0, 'Catalogo.ico', 21 AS n
        UNION ALL SELECT '05M019005', '05', 'M019005', 'E', 'Tipos de Vehículo', ' Do Form frm_tcomun With ''VEH01''', 0, 'Catalogo.ico', 22 AS n
        UNION ALL SELECT '05M019006', '05', 'M019006', 'E', 'Marcas de Vehículo', ' Do Form frm_tcomun With ''VEH02''', 0, 'Catalogo.ico', 23 AS n
        UNION ALL SELECT '05M019007', '05', 'M019007', 'E', 'Usos de Vehículo', ' Do Form frm_tcomun With ''VEH03''', 0, 'Catalogo.ico', 24 AS n
        UNION ALL SELECT '05M019008', '05', 'M019008', 'E', 'Combustibles de Vehículo', ' Do Form frm_tcomun With ''VEH04''', 0, 'Catalogo.ico', 25 AS n
        UNION ALL SELECT '05M019009', '05', 'M019009', 'E', 'Modelos de Vehículo', ' Do Form frm_tcomun With ''VEH05''', 0, 'Catalogo.ico', 26 AS n
        UNION ALL SELECT '07M0190', '07', 'M0190', 'S', 'Tablas Comunes', '', 1, 'Catalogo.ico', 27 AS n
        UNION ALL SELECT '07M019001', '07', 'M019001', 'E', 'Modalidades de Presentación', ' Do Form frm_tcomun With ''ATC06''', 0, 'Catalogo.ico', 28 AS n
        UNION ALL SELECT '07M019002', '07', 'M019002', 'E', 'Prioridades de Atención', ' Do Form frm_tcomun With ''ATC07''', 0, 'Catalogo.ico', 29 AS n
        UNION ALL SELECT '07M019003', '07', 'M019003', 'E', 'Tipos de Emergencia', ' Do Form frm_tcomun With ''ATC11''', 0, 'Catalogo.ico', 30 AS n) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
