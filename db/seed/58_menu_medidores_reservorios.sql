-- Meter models, meters, supply schedules and reservoirs, in the "Catalogo de
-- Datos" pad of the registry module. Id_Linea continues from the highest, as
-- the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT e.Id_Registro, e.Id_Modulo, e.Id_Menu, e.Tipo_Menu, e.Texto_Mostrar, e.Comando, e.Libre_Acceso, e.Icono,
       LPAD(b.ultima + e.n, 3, '0')
  FROM (SELECT '02M0160' AS Id_Registro, '02' AS Id_Modulo, 'M0160' AS Id_Menu, 'E' AS Tipo_Menu,
               'Modelos de Medidor' AS Texto_Mostrar, ' Do Form frm_modelos_medidor_listado' AS Comando, 0 AS Libre_Acceso,
               'Catalogo.ico' AS Icono, 1 AS n
        UNION ALL SELECT '02M0161', '02', 'M0161', 'E', 'Medidores Registrados', ' Do Form frm_medidores_listado', 0,
               'Catalogo.ico', 2
        UNION ALL SELECT '02M0162', '02', 'M0162', 'E', 'Horarios de Abastecimiento', ' Do Form frm_horaabast_listado', 0,
               'Catalogo.ico', 3
        UNION ALL SELECT '02M0163', '02', 'M0163', 'E', 'Reservorios', ' Do Form frm_reservorio_listado', 0,
               'Catalogo.ico', 4) e
  CROSS JOIN (SELECT IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) AS ultima FROM prg_menu) b;
